/*
 * Switches sets within a game scene and moves between game scenes, each with its own guard against
 * overlapping requests. A set switch runs from SetScene through SetTransition to ToggleNewScene,
 * with heading_ and transitions_ following the newest request. A scene change runs from
 * ChangeScene through DetachFromScene and LoadScene to OnSceneLoaded. Its progress is kept in the
 * app-wide State, not in the controller, because the step that finishes it is static and has no
 * controller to ask.
 */
#include "foundation/scenes/scene_controller.h"

#include "board/board_screen/ui_view_board.h"
#include "board/merge/merge_piece_controller.h"
#include "economy/bonus_tasks/bonus_task_ui.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_controller.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/loading_ui.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"
#include "online/ads/ad_mgr.h"
#include "tutorials/controller/tutorial_controller.h"

namespace nest {

bool SceneController::SceneChangeStarted() {
    return S().sceneChangeStarted;
}

void SceneController::Awake() {
    // Registered only when first asked for; this step replaces the base's registration.
    if (HomeSet) {
        // The room is loaded here so that it is requested before Start opens the home set.
        HomeSet->LoadRoom();
        HomeSet->OnOpened.Add(*this, [this] { OnOpenBoardSet(); });
    }
    if (BoardSet) {
        // The banner follows the board set: shown whenever it opens, hidden whenever it closes.
        BoardSet->OnOpened.Add(*this, [] { AdMgr::ShowBannerAd(); });
        BoardSet->OnClosed.Add(*this, [] { AdMgr::HideBannerAd(); });
    }
}

void SceneController::Start() {
    SoundController::Instance().Init();
    if (BoardSet) BoardSet->Close();
    // CurrentSet is still empty at this point, so SetScene takes its direct branch and Home
    // appears without the iris.
    SetScene(GameScenes::Home);
}

void SceneController::OnFocus(bool focused) {
    OnGameFocus(focused);
}

// Ends a transition still waiting for the iris, so it cannot go on to swap sets once the
// controller is gone.
void SceneController::OnDestroy() {
    StopAllRoutines();
}

void SceneController::SetScene(GameScenes scene) {
    if (heading_ == scene) return;  // a second tap on the way there would open two sets
    if (CurrentSet && scene != CurrentGameScene) {
        heading_ = scene;
        StartRoutine(SetTransition(scene, ++transitions_));
    } else {
        ToggleNewScene(scene);
    }
    // Recorded at the request, while CurrentSet changes only after the iris has closed; during a
    // transition the two can name different sets.
    CurrentGameScene = scene;
}

Routine<> SceneController::SetTransition(GameScenes scene, int transition) {
    co_await LoadingUI::Instance().Show();
    // Looks up the shown set after the wait, not before it: an overlapping transition may have
    // replaced it in the meantime.
    if (CurrentSet) CurrentSet->Close();
    ToggleNewScene(scene);
    SoundController::Instance().PlaySound(scene == GameScenes::Home ? SoundType::GoToMeta
                                                                    : SoundType::GoToBoard);
    // Only the newest transition clears the heading. If Board is requested as transition 1 and
    // Home as transition 2 before 1 finishes, 1 sees that 1 is not 2 and leaves the heading at
    // Home; 2 then clears it.
    if (transition == transitions_) heading_.reset();
}

Set* SceneController::SetFor(GameScenes scene) const {
    switch (scene) {
        case GameScenes::Home:
            return HomeSet.Get();
        case GameScenes::Board:
            return BoardSet.Get();
        case GameScenes::Flip:
            return flipSet.Get();
        case GameScenes::Daydream:
            return daydreamSet.Get();
        case GameScenes::Vacation:
            return vacationSet.Get();
    }
    return nullptr;
}

void SceneController::ToggleNewScene(GameScenes scene) {
    Set* next = SetFor(scene);
    if (!next) {
        LogWarning("There is no set for {} in this scene", static_cast<int>(scene));
        // The caller may have closed the shown set already, so it is opened again instead of
        // leaving nothing on screen.
        if (CurrentSet) CurrentSet->Open();
        return;
    }
    CurrentSet = Handle<Set>(next);
    // HomeSet needs no null check: for Home, `next` is that same set and was tested above.
    if (scene == GameScenes::Home && !HomeSet->InEvent) UIViewHome::Open();
    next->Open();
}

// For Home, Board and Flip this answers with the requested set, so during the iris it already
// gives the camera of the set to come. Other scenes use the set actually shown. Returns null when
// there is no such set.
Camera* SceneController::GetActiveCamera() const {
    const Set* set = CurrentSet.Get();
    if (CurrentGameScene == GameScenes::Home || CurrentGameScene == GameScenes::Board ||
        CurrentGameScene == GameScenes::Flip)
        set = SetFor(CurrentGameScene);
    return set ? set->Camera.Get() : nullptr;
}

void SceneController::LoadNewRoom() {
    if (!HomeSet) return;
    if (RoomSettings* room = HomeSet->CurrentRoom.Get()) Destroy(room->GetObject());
    HomeSet->LoadRoom();
}

void SceneController::UpdateLighting(float distance) {
    // Skips the call when the distance is unchanged.
    if (pipeline && pipeline->lighting.shadowDistance != distance) pipeline->SetShadowDistance(distance);
}

void SceneController::OnOpenBoardSet() {
    if (TutorialController* tutorials = TutorialController::Registered()) tutorials->OnBoardOpened();
}

void SceneController::ChangeScene(int sceneId) {
    State& state = S();
    if (state.sceneChangeStarted) return;
    // Raised before OnChangeScene, so its subscribers already see SceneChangeStarted() return
    // true.
    state.sceneChangeStarted = true;
    SoundController::Instance().ToggleMuteChangeScene(true);
    OnChangeScene();
    // The old scene is gone by the time the new one reports loaded: the app owns the last step.
    App& app = GetApp();
    state.sceneLoaded = app.GetScenes().OnSceneLoaded.Add(app.Host(), [](Scene&) { OnSceneLoaded(); });
    DetachFromScene();
    StartRoutine(LoadScene(sceneId));
}

// Cuts the subscriptions and delegates that lead into the scene being left. Controllers that are
// not registered are skipped.
void SceneController::DetachFromScene() {
    if (MergePieceController* merge = MergePieceController::Registered()) merge->InactivityCheck();
    if (LevelController* levels = LevelController::Registered()) levels->ResetDelegate();
    CurrencyManager::ResetDelegates();
    EnergyManager::ResetDelegates();
    if (TutorialController* tutorials = TutorialController::Registered()) tutorials->UnRegisterEvents();
    if (UIViewBoard* board = UIViewBoard::Instance())
        if (board->BonusTaskUI) board->BonusTaskUI->ResetDelegates();
}

Routine<> SceneController::LoadScene(int sceneId) {
    // Loading starts before the fade, so the two overlap; activation is allowed only once
    // LeaveScene has ended.
    auto load = GetApp().GetScenes().LoadAsync(sceneId);
    co_await LoadingUI::Instance().LeaveScene();
    load->AllowActivation([sceneId] { SaveManager::SetEventBoard(sceneId == kEventBoardScene); });
}

// Last step of a scene change, run in the new scene: it undoes the mute from ChangeScene and plays
// the entering transition on the new scene's LoadingUI.
void SceneController::OnSceneLoaded() {
    SoundController::Instance().ToggleMuteChangeScene(false);
    TaskController::Instance().Reset();
    LoadingUI& loading = LoadingUI::Instance();
    loading.StartRoutine(loading.EnterScene());
    State& state = S();
    // Without this removal the handler would run again on the next scene load, adding up with each
    // change.
    App::Current().GetScenes().OnSceneLoaded.Remove(state.sceneLoaded);
    // Cleared last, so a ChangeScene call made during the steps above is ignored.
    state.sceneChangeStarted = false;
}

}  // namespace nest
