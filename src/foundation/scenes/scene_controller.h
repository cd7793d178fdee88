#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"
#include "foundation/scenes/build_indices.h"
#include "foundation/scenes/game_scenes.h"

namespace nest {

class Camera;
class HomeSet;
class Light;
class ObjectPooler;
class Set;

/// Switches the visible set of a game scene behind the iris, reports focus changes, and loads the
/// other game scene behind a fade after detaching what points into the old one.
class SceneController : public Singleton<SceneController> {
public:
    using OnGameFocusDelegate = Event<bool>;
    using OnChangeSceneDelegate = Event<>;

    static constexpr int kMainScene = nest::kMainScene;
    static constexpr int kEventBoardScene = nest::kEventBoardScene;

    Handle<nest::HomeSet> HomeSet;
    Handle<Set> BoardSet;
    Handle<Set> vacationSet;
    /// Filled in by the daydream controller and the running card-flip event, whose sets they are.
    Handle<Set> daydreamSet;
    Handle<Set> flipSet;
    /// The set shown; empty before the first switch.
    Handle<Set> CurrentSet;
    /// The set asked for last, from the moment it is asked for.
    GameScenes CurrentGameScene = GameScenes::Home;
    Handle<ObjectPooler> ObjectPool;
    /// The scene's light, whose shadow distance follows the room shown.
    Handle<Light> pipeline;

    /// True when the app gains focus, false when it loses it. Owners of timers re-check on true.
    OnGameFocusDelegate OnGameFocus;
    /// Raised when a change of game scene begins.
    OnChangeSceneDelegate OnChangeScene;

    /// Shows `scene`: behind the iris when another set is shown, at once otherwise (which also
    /// opens the shown set again). A request for the set a running iris is already heading to is
    /// ignored.
    void SetScene(GameScenes scene);
    Set* GetCurrentSet() const { return CurrentSet.Get(); }
    /// The camera of the visible set, for placing pointers over world objects.
    nest::Camera* GetActiveCamera() const;
    /// Replaces the home set's room by the room of the player's new age.
    void LoadNewRoom();
    void UpdateLighting(float distance);
    /// Loads game scene `sceneId` (2 the main scene, 3 the event board) behind the fade. Ignored
    /// while another change is under way.
    void ChangeScene(int sceneId);
    /// A change of game scene is under way; it spans both scenes.
    static bool SceneChangeStarted();

protected:
    void Awake() override;
    void Start() override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

private:
    struct State {
        bool sceneChangeStarted = false;
        Subscription sceneLoaded = 0;
    };
    static State& S() { return App::Current().Static<State>(); }

    Routine<> SetTransition(GameScenes scene, int transition);
    Routine<> LoadScene(int sceneId);
    void ToggleNewScene(GameScenes scene);
    Set* SetFor(GameScenes scene) const;
    void OnOpenBoardSet();
    static void DetachFromScene();
    static void OnSceneLoaded();

    /// Where the latest running iris is heading, and which transition that is.
    std::optional<GameScenes> heading_;
    int transitions_ = 0;
};

}  // namespace nest
