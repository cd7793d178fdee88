/*
 * Builds the vacation room from its file, then on each opening aims the camera and places the
 * character. LoadRoom has to succeed before there is a room to show: Open, JumpToRoomView and
 * SpawnCharacter do nothing with the room while currentRoom is empty. The order in which the
 * builder reports upgrades fixes their places in vacationUpgrades, which saves and prerequisites
 * refer to. Template and live room are kept for later visits; the character is replaced only when
 * the model of her home room changes.
 */
#include "home/vacation/vacation_set.h"

#include <exception>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/presentation/perfect_fov.h"
#include "foundation/scenes/scene_controller.h"
#include "home/album/ui_view_album.h"
#include "home/character/animation_control.h"
#include "home/character/character_library.h"
#include "home/rooms/room_builder.h"
#include "home/rooms/room_controller.h"
#include "home/rooms/room_definition.h"
#include "home/rooms/room_settings.h"
#include "home/rooms/room_template.h"
#include "home/vacation/ui_view_vacation.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/vacation_goal_prereq.h"
#include "home/vacation/vacation_upgrade_data.h"

namespace nest {

namespace {
/// The character's close-up in her own space (she faces +z), as at home.
constexpr glm::vec3 kPlayerViewPosition{0.0f, 0.7f, 1.9f};
constexpr float kPlayerViewPitchDegrees = -8.0f;

/// The vacation upgrade on the builder's parts of one upgrade, with its goal beside it.
VacationUpgradeData& AttachVacationUpgrade(const RoomUpgrade& upgrade, const RoomUpgradeParts& parts) {
    // The builder's object gets both components, so the upgrade and its goal live exactly as long
    // as the room part they describe.
    Object& object = parts.object;
    auto& data = object.AddComponent<VacationUpgradeData>();
    data.Name = upgrade.Name;
    data.Description = upgrade.Description;
    data.Cost.Gems = upgrade.Cost;
    data.PreReqs = upgrade.PreReqs;
    data.NoSmokeOnShow = upgrade.NoSmokeOnShow;
    data.IgnoreFlashbackAnimate = upgrade.IgnoreFlashbackAnimate;
    data.DialogData = upgrade.Dialog;
    data.ObjectToShow = parts.look;
    if (parts.replaced) data.ObjectToReplace = *parts.replaced;
    data.TagPos = parts.tagPos;
    data.ZoomCameraPosition = parts.zoom;
    // Added even for an upgrade without a goal: the component then keeps its default fields, and
    // goalPrereq is still set.
    auto& goal = object.AddComponent<VacationGoalPrereq>();
    if (upgrade.Goal) {
        goal.requirementName = upgrade.Goal->requirementName;
        goal.amount = upgrade.Goal->amount;
        goal.prereqCategory = upgrade.Goal->prereqCategory;
        goal.mergeType = upgrade.Goal->mergeType;
        goal.level = upgrade.Goal->level;
    }
    goal.SetUpData();
    data.goalPrereq = goal;
    return data;
}

/// The model of the player's age: the one her home room names.
std::string CurrentAgeModel() {
    // A task list id without a room gives an empty name, which SpawnCharacter compares and passes
    // on like any other.
    const RoomTemplate* room = RoomController::Instance().GetRoom(PersistentData::Data().CurrentTaskListId);
    return room ? room->Definition().Model : std::string();
}
}  // namespace

void VacationSet::Awake() {
    // Stays empty when the camera has no such component; Open then writes the field of view to the
    // camera directly.
    if (Camera) perfectFov_ = Handle<nest::PerfectFOV>(Camera->GetComponent<nest::PerfectFOV>());
}

bool VacationSet::LoadRoom() {
    if (currentRoom) return true;
    App& app = GetApp();
    const std::filesystem::path file = roomFile.empty() ? app.GetAssets().ContentDir() / kRoomFile : roomFile;
    // A failed read leaves template_ empty, so the next call tries the file again; once read, the
    // file is not looked at any more.
    if (!template_) {
        if (!std::filesystem::exists(file)) {
            LogWarning("The vacation home has no room: {} is missing", file.string());
            return false;
        }
        try {
            template_ = std::make_unique<RoomTemplate>(file, RoomController::Instance().Props());
        } catch (const std::exception& error) {
            // The launch check reports a bad room first.
            LogError("The vacation home's room could not be read: {}", error.what());
            return false;
        }
    }
    // Places must start from 0: the first upgrade reported gets place 0 and carries the text key
    // VAC_1_NAME.
    vacationUpgrades.clear();
    RoomSettings& room = template_->Instantiate(
        GetObject(), [this](const RoomUpgrade& upgrade, std::size_t, const RoomUpgradeParts& parts) {
            // Appending in callback order makes the index the saved identity. Sorting or skipping
            // here would make stored purchases and PreReqs point at other upgrades.
            vacationUpgrades.emplace_back(&AttachVacationUpgrade(upgrade, parts));
        });
    currentRoom = room;
    return true;
}

void VacationSet::Open() {
    Set::Open();
    // The album goes, and its Vacation page with it.
    UIViewAlbum::Close();
    UIViewVacation::Close();
    UIViewVisitVacation::Open();
    // The visit screen is already open at this point, so it appears even when no room was built.
    if (!currentRoom) return;
    SceneController::Instance().UpdateLighting(currentRoom->ShadowDistance);
    if (nest::Camera* camera = Camera.Get(); camera && camera->fieldOfView != currentRoom->FOV) {
        if (perfectFov_) {
            // With a PerfectFOV the room's value is set as its target and applied through it,
            // rather than written to the camera beside it.
            perfectFov_->targetVerticalFieldOfView = currentRoom->FOV;
            perfectFov_->UpdateFOV();
        } else {
            camera->fieldOfView = currentRoom->FOV;
        }
    }
    JumpToRoomView();
    SpawnCharacter();
}

void VacationSet::JumpToRoomView() {
    const Transform* view = currentRoom ? currentRoom->CameraView.Get() : nullptr;
    if (!Camera || !view) return;
    Transform& camera = Camera->GetObject().GetTransform();
    camera.SetPosition(view->Position());
    camera.SetRotation(view->Rotation());
}

void VacationSet::SpawnCharacter() {
    if (!currentRoom || !currentRoom->PlayerPosition) return;
    const std::string model = CurrentAgeModel();
    // Same model, same character: she is respawned only after her home room's model has changed or
    // when she does not exist yet.
    if (Player && model == playerModel_) return;
    if (Player) Destroy(*Player);
    Object& anchor = currentRoom->PlayerPosition->GetObject();
    Player = Handle<Object>(CharacterLibrary::Of(GetApp()).Spawn(model, anchor));
    playerModel_ = model;
    // The close-up pose hangs on the anchor, not on the character, so it is made once and survives
    // her respawning.
    if (!PlayerView) {
        Object& view = anchor.CreateChild("PlayerView");
        view.GetTransform().localPosition = kPlayerViewPosition;
        view.GetTransform().localRotation =
            glm::angleAxis(glm::radians(kPlayerViewPitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
        PlayerView = view.GetTransform();
    }
}

void VacationSet::PlayFidget() {
    if (AnimationControl* animation = Player ? Player->GetComponent<AnimationControl>() : nullptr)
        animation->PlayFidget();
}

int VacationSet::GetPlaceInList(const VacationUpgradeData& data) const {
    // Matches by address, so a copy of an upgrade's data would not be found.
    for (std::size_t i = 0; i < vacationUpgrades.size(); ++i)
        if (vacationUpgrades[i].Get() == &data) return static_cast<int>(i);
    return -1;
}

void VacationSet::SetCameraPosition(bool decorView, float time) {
    const Transform* target =
        decorView ? (currentRoom ? currentRoom->CameraView.Get() : nullptr) : PlayerView.Get();
    // PlayerView is empty until SpawnCharacter has run. On this early return nothing moves and
    // OnCameraMoveCompleted is not raised, so a caller must not count on the event.
    if (!Camera || !target) return;
    Object& camera = Camera->GetObject();
    Tweens& tweens = GetApp().GetTweens();
    // Both earlier tweens stop first; otherwise an unfinished move would pull the same camera
    // towards its old target.
    cameraMove_.Kill();
    cameraTurn_.Kill();
    // The tween can outlast this set, so the watch is tested before any member is touched. Only
    // the move reports completion; the turn runs for the same time.
    cameraMove_ = tweens.Move(camera, target->Position(), time).OnComplete([this, watch = GetWatch()] {
        if (watch.Alive() && OnCameraMoveCompleted.HasListeners()) OnCameraMoveCompleted();
    });
    // glm gives Euler angles in radians and they are converted to degrees for the tween: about
    // -0.14 becomes -8.
    cameraTurn_ = tweens.Rotate(camera, glm::degrees(glm::eulerAngles(target->Rotation())), time);
}

}  // namespace nest
