#include "home/sets/home_set.h"

#include <memory>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/presentation/perfect_fov.h"
#include "foundation/scenes/loading_ui.h"
#include "foundation/scenes/scene_controller.h"
#include "home/album/ui_view_album.h"
#include "home/character/player_holder.h"
#include "home/flashback/ui_view_flashback.h"
#include "home/rooms/room_controller.h"
#include "home/rooms/room_settings.h"
#include "home/rooms/room_template.h"
#include "home/upgrades/upgrade_controller.h"

namespace nest {

namespace {
/// The album is where flashbacks start; a scene without one has nothing to give back.
void OpenAlbum() {
    if (UIViewAlbum::Instance()) UIViewAlbum::Open();
}
}  // namespace

void HomeSet::Awake() {
    if (Camera) PerfectFOV = Handle<nest::PerfectFOV>(Camera->GetComponent<nest::PerfectFOV>());
}

void HomeSet::Open() {
    Set::Open();
    if (InEvent) {
        // TODO(events): UIViewSeasonalHome::Open() once the seasonal home screen exists.
    } else {
        UIViewHome::Open();
    }
}

void HomeSet::Close() {
    Set::Close();
    UIViewHome::Close();
    if (InEvent) {
        // TODO(events): UIViewSeasonalHome::Close() once the seasonal home screen exists.
    }
}

const RoomTemplate* HomeSet::GetRoom() {
    if (SaveManager::IsEventBoard()) {
        // TODO(events): the room of the running event board, once its design record has one.
        return nullptr;
    }
    return RoomController::Instance().GetRoom(PersistentData::Data().CurrentTaskListId);
}

RoomSettings& HomeSet::MakeLiveCopy(const RoomTemplate& room) {
    return room.Instantiate(GetObject());
}

void HomeSet::LoadRoom() {
    const RoomTemplate* room = GetRoom();
    CurrentRoom = room ? Handle<RoomSettings>(MakeLiveCopy(*room)) : Handle<RoomSettings>();
    // Without a room the home stays empty, and nothing is priced or tagged.
    if (CurrentRoom) {
        SceneController::Instance().UpdateLighting(CurrentRoom->ShadowDistance);
        UpdateFov(CurrentRoom->FOV);
    }
    UpgradeController::Instance().Setup();
    if (CurrentRoom && CurrentRoom->CameraView) JumpTo(*CurrentRoom->CameraView);
}

void HomeSet::JumpTo(const Transform& pose) {
    MoveCamera(pose.Position(), glm::degrees(glm::eulerAngles(pose.Rotation())), 0.0f);
}

void HomeSet::SetCameraPosition(bool decorView, float time) {
    const Transform* target = nullptr;
    if (decorView) {
        const RoomSettings* room = InEvent ? SeasonalEventRoom.Get() : CurrentRoom.Get();
        target = room ? room->CameraView.Get() : nullptr;
    } else if (PlayerHolder* holder = PlayerHolder::Registered()) {
        target = holder->PlayerView.Get();
    }
    if (!target) return;
    MoveCamera(target->Position(), glm::degrees(glm::eulerAngles(target->Rotation())), time, decorView);
}

void HomeSet::MoveCamera(glm::vec3 pos, glm::vec3 rot, float time, bool /*decorView*/) {
    if (!Camera) return;
    Object& camera = Camera->GetObject();
    Tweens& tweens = GetApp().GetTweens();
    // The latest move wins; one cut short raises nothing.
    cameraMove_.Kill();
    cameraTurn_.Kill();
    cameraMove_ = tweens.Move(camera, pos, time).OnComplete([this, watch = GetWatch()] {
        if (watch.Alive() && OnCameraMoveCompleted.HasListeners()) OnCameraMoveCompleted();
    });
    // Slerp between the two rotations: the shortest way, whatever their Euler angles say.
    const glm::quat from = camera.GetTransform().Rotation();
    const glm::quat to = glm::quat(glm::radians(rot));
    auto progress = std::make_shared<float>(0.0f);
    Handle<Object> target(camera);
    cameraTurn_ = tweens
                      .To<float>([progress] { return *progress; },
                                 [progress, target, from, to](float t) {
                                     *progress = t;
                                     if (target) target->GetTransform().SetRotation(glm::slerp(from, to, t));
                                 },
                                 1.0f, time)
                      .SetTarget(camera);
}

void HomeSet::UpdateFov(float amount) {
    nest::Camera* camera = Camera.Get();
    if (!camera || camera->fieldOfView == amount) return;
    if (!PerfectFOV) {
        camera->fieldOfView = amount;
        return;
    }
    PerfectFOV->targetVerticalFieldOfView = amount;
    PerfectFOV->UpdateFOV();
}

void HomeSet::ShowRoomView(RoomSettings& room) {
    if (room.CameraView) JumpTo(*room.CameraView);
    SceneController::Instance().UpdateLighting(room.ShadowDistance);
    UpdateFov(room.FOV);
    if (room.PlayerPosition) {
        if (PlayerHolder* holder = PlayerHolder::Registered()) holder->SetPosition(*room.PlayerPosition, {});
    }
}

void HomeSet::Flashback(int id, bool isEvent) {
    // One visit at a time: a second tap that slipped through before the iris closed is refused.
    if (FlashbackRoom) return;
    // TODO(events): with `isEvent`, entry `id` of the live events' event rooms.
    const RoomTemplate* room = isEvent ? nullptr : RoomController::Instance().GetRoom(id);
    if (!room) return;
    if (CurrentRoom) CurrentRoom->GetObject().SetActive(false);
    RoomSettings& visited = MakeLiveCopy(*room);
    FlashbackRoom = visited;
    visited.Flashback();
    PlayerHolder* holder = PlayerHolder::Registered();
    if (holder && visited.PlayerPosition) holder->SetPosition(*visited.PlayerPosition, {});
    if (visited.CameraView) JumpTo(*visited.CameraView);
    SceneController::Instance().UpdateLighting(visited.ShadowDistance);
    UpdateFov(visited.FOV);
    if (holder) holder->Flashback();
}

void HomeSet::ExitFlashback() {
    if (!FlashbackRoom || exitFlashback_.Running()) return;
    FlashbackRoom->StopAllRoutines();
    exitFlashback_ = StartRoutine(ExitFlashbackRoutine());
    // Ended another way than by closing its screen: the screen goes too (and asks for nothing more).
    if (UIViewFlashback::IsOpen()) UIViewFlashback::Close();
}

Routine<> HomeSet::ExitFlashbackRoutine() {
    co_await LoadingUI::Instance().Show();
    if (FlashbackRoom) Destroy(FlashbackRoom->GetObject());
    FlashbackRoom.Reset();
    UIViewHome::Open();
    OpenAlbum();
    if (CurrentRoom) {
        ShowRoomView(*CurrentRoom);
        CurrentRoom->GetObject().SetActive(true);
    }
    if (PlayerHolder* holder = PlayerHolder::Registered()) holder->ExitFlashback();
}

void HomeSet::SeasonalEvent() {
    StartRoutine(SeasonalEventRoutine());
}

Routine<> HomeSet::SeasonalEventRoutine() {
    co_await LoadingUI::Instance().Show();
    UIViewHome::Close();
    // TODO(events): UIViewSeasonalHome::Open() and ShopViewTheme::SetSeasonalEventTheme().
    InEvent = true;
    if (CurrentRoom) CurrentRoom->GetObject().SetActive(false);
    // TODO(events): a live copy of the seasonal event definition's room as SeasonalEventRoom, then
    // SeasonalEventsController::Setup(), which binds its upgrades.
    if (SeasonalEventRoom) ShowRoomView(*SeasonalEventRoom);
}

void HomeSet::ExitSeasonalEventRoom() {
    InEvent = false;
    if (SeasonalEventRoom) SeasonalEventRoom->StopAllRoutines();
    StartRoutine(ExitSeasonalEventRoutine());
    // TODO(events): ShopViewTheme::SetStandardTheme().
}

Routine<> HomeSet::ExitSeasonalEventRoutine() {
    co_await LoadingUI::Instance().Show();
    if (SeasonalEventRoom) Destroy(SeasonalEventRoom->GetObject());
    SeasonalEventRoom.Reset();
    UIViewHome::Open();
    // TODO(events): UIViewSeasonalHome::Close().
    if (CurrentRoom) {
        ShowRoomView(*CurrentRoom);
        CurrentRoom->GetObject().SetActive(true);
    }
    // A purchase sequence that ended in the seasonal room passed the age room's status pass by:
    // the age room's newly opened upgrades get their tags here.
    UpgradeController::Instance().CheckUpgradeStatus();
}

}  // namespace nest
