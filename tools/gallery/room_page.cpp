/*
 * Shows one room of the home by itself, either through its home camera or through its photo pose.
 * LoadRoom instantiates the room file, switches the upgrades to their bought look if asked and
 * adds a sun. AddCamera then copies one of the poses that the room carries, so the room has to be
 * loaded before the camera is placed.
 */
#include "tools/gallery/room_page.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/prop_library.h"
#include "home/rooms/room_settings.h"
#include "home/rooms/room_template.h"
#include "home/upgrades/upgrade_data.h"

namespace nest {

namespace {
/// The home screen's background behind the cut-away walls.
constexpr glm::vec4 kHomeBackground{0.99f, 0.89f, 0.76f, 1.0f};

/// Builds the room under a root of the scene; the library lives on the root so that the room's
/// looks can be built from it.
RoomSettings& LoadRoom(Scene& scene, const std::filesystem::path& file, bool finished) {
    // Ties the library and the template to the scene's lifetime, as both would otherwise end with
    // this function. `props` is declared before `room` so that it is destroyed after the template,
    // which was made from it.
    struct Library : Component {
        std::unique_ptr<PropLibrary> props;
        std::unique_ptr<RoomTemplate> room;
    };
    Object& holder = scene.CreateObject("HomeSet");
    auto& library = holder.AddComponent<Library>();
    library.props = std::make_unique<PropLibrary>(scene.GetApp().GetAssets().ContentDir() / "props");
    library.room = std::make_unique<RoomTemplate>(file, *library.props);
    RoomSettings& room = library.room->Instantiate(holder);
    if (finished)
        for (const Handle<UpgradeData>& upgrade : room.Upgrades) {
            // Each upgrade needs something to show, while the thing it replaces is optional: an
            // upgrade may simply add to the room.
            upgrade->ObjectToShow->SetActive(true);
            if (upgrade->ObjectToReplace) upgrade->ObjectToReplace->SetActive(false);
        }
    auto& light = scene.CreateObject("Sun").AddComponent<Light>();
    light.SetShadowDistance(room.ShadowDistance);
    return room;
}

// The camera is an object of its own in the scene, not a child of the pose, so the pose's Position
// and Rotation are copied into its local ones. A later move of the pose doesn't carry the camera
// along.
Camera& AddCamera(Scene& scene, const Transform& pose, float fieldOfView) {
    Object& eye = scene.CreateObject("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.projection = Camera::Projection::Perspective;
    camera.fieldOfView = fieldOfView;
    camera.farPlane = 60.0f;
    camera.backgroundColor = kHomeBackground;
    eye.GetTransform().localPosition = pose.Position();
    eye.GetTransform().localRotation = pose.Rotation();
    return camera;
}
std::filesystem::path HomeRoomFile(Scene& scene, int index) {
    return scene.GetApp().GetAssets().ContentDir() / "rooms" / fmt::format("room_{}.json", index);
}
}  // namespace

void BuildRoomPage(Scene& scene, int index, bool finished) {
    BuildRoomPage(scene, HomeRoomFile(scene, index), finished);
}

void BuildRoomPage(Scene& scene, const std::filesystem::path& file, bool finished) {
    // The view, the angle and the shadow distance come from the room itself, so a file given by
    // path needs no settings here.
    RoomSettings& room = LoadRoom(scene, file, finished);
    AddCamera(scene, *room.CameraView, room.FOV);
}

void BuildRoomPhotoPage(Scene& scene, int index) {
    RoomSettings& room = LoadRoom(scene, HomeRoomFile(scene, index), true);
    Camera& camera = AddCamera(scene, *room.PhotoPose, room.FOV);
    // A square of the screen's width, as the photo is.
    const float height = 540.0f / 1170.0f;
    // 540 / 1170 is about 0.46, so the picture fills the height from 0.27 to 0.73. At 19.5:9 that
    // is as tall as the screen is wide.
    camera.viewport = {0.0f, 0.5f - height / 2, 1.0f, height};
}

}  // namespace nest
