/*
 * Works out where the photo camera stands for each room and moves it there. GetPose looks in the
 * cache first, then at room copies already in the scene, then at a temporary copy built from the
 * template, and SetCamPosition applies the result. Enabling the component places the camera at the
 * current room's pose and starts an endless drift from there; disabling undoes the drift.
 * MatchHomeCamera is separate and is called from outside, before a picture is drawn.
 */
#include "home/photo/age_up_camera_position.h"

#include "engine/core/app.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/data/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/rooms/room_controller.h"
#include "home/rooms/room_settings.h"
#include "home/rooms/room_template.h"
#include "home/sets/home_set.h"

namespace nest {

namespace {

std::optional<AgeUpCameraPosition::Pose> PoseOf(const RoomSettings& room) {
    if (!room.PhotoPose) return std::nullopt;
    return AgeUpCameraPosition::Pose{room.PhotoPose->Position(), room.PhotoPose->Rotation()};
}

}  // namespace

std::optional<AgeUpCameraPosition::Pose> AgeUpCameraPosition::GetPose(int index) {
    if (index < 0) return std::nullopt;
    RoomController& rooms = RoomController::Instance();
    if (index >= rooms.RoomCount()) return std::nullopt;
    const auto at = static_cast<std::size_t>(index);
    // Only a pose that was found counts as a hit; an empty entry is looked up again on the next
    // call.
    if (at < camPositions.size() && camPositions[at]) return camPositions[at];
    const RoomTemplate* room = rooms.GetRoom(index);
    if (!room) return std::nullopt;

    std::optional<Pose> pose;
    for (RoomSettings* live : GetObject().GetScene().FindObjectsOfType<RoomSettings>(true))
        if (live->Id == room->Id()) pose = PoseOf(*live);
    if (!pose) {
        // Not on show: build a copy, inactive so that nothing of it wakes, read the pose, drop it.
        Object& holder = GetObject().GetScene().CreateObject("PhotoPoseProbe");
        holder.SetActive(false);
        pose = PoseOf(room->Instantiate(holder));
        Destroy(holder);
    }
    // Index 3 on an empty cache grows it to four entries, with 0 to 2 left empty until they are
    // asked for.
    if (camPositions.size() <= at) camPositions.resize(at + 1);
    camPositions[at] = pose;
    return pose;
}

void AgeUpCameraPosition::MatchHomeCamera() {
    Camera* own = GetComponent<Camera>();
    const SceneController* scenes = SceneController::Registered();
    const Camera* home = scenes && scenes->HomeSet ? scenes->HomeSet->Camera.Get() : nullptr;
    // When both are the same camera, going on would raise its own depth by one on each call.
    if (!own || !home || home == own) return;
    own->projection = home->projection;
    own->fieldOfView = home->fieldOfView;
    own->nearPlane = home->nearPlane;
    own->farPlane = home->farPlane;
    own->backgroundColor = home->backgroundColor;
    own->cullingMask = home->cullingMask;
    own->depth = home->depth + 1;
}

void AgeUpCameraPosition::SetCamPosition(int index) {
    const std::optional<Pose> pose = GetPose(index);
    if (!pose) {
        LogError("[AgeUpCameraPosition] More age camera poses are needed: none for room {}", index);
        return;
    }
    GetTransform().SetPosition(pose->position);
    GetTransform().SetRotation(pose->rotation);
}

// The pose must be set first, because the relative move drifts from wherever the camera stands
// when it starts.
void AgeUpCameraPosition::OnEnable() {
    SetCamPosition(PersistentData::Data().CurrentTaskListId);
    drift_ = App::Current()
                 .GetTweens()
                 .Move(Handle<Object>(&GetObject()), glm::vec3(kDriftDistance), kDriftSeconds)
                 .SetRelative()
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetAutoKill(false);
}

void AgeUpCameraPosition::OnDisable() {
    // Rewinding comes before killing: a killed tween could no longer bring the camera back to its
    // starting point.
    drift_.Rewind();
    drift_.Kill();
}

}  // namespace nest
