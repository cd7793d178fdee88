// Switching sets behind the iris, focus, and changing game scenes.
#include <gtest/gtest.h>

#include "board/board_screen/ui_view_board.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/loading_ui.h"
#include "game_scene_test.h"

namespace nest {
namespace {

// The helpers read what the player would see, the enabled canvas, the icon's width and the active
// set object, and not the controller's own idea of its state.
class SceneControllerTest : public testing::GameSceneTest {
protected:
    bool IrisShown() { return LoadingUI::Instance().Canvas->Enabled(); }
    float IrisSize() { return LoadingUI::Instance().Icon->Size().x; }
    bool Shown(Set& set) { return set.GetObject().ActiveSelf(); }
};

TEST_F(SceneControllerTest, StartsOnTheHomeSetWithoutAnIris) {
    EXPECT_EQ(Scenes().GetCurrentSet(), &Home());
    EXPECT_TRUE(Shown(Home()));
    EXPECT_FALSE(Shown(Board()));
    EXPECT_TRUE(UIViewHome::IsOpen());
    EXPECT_FALSE(UIViewBoard::IsOpen());
    EXPECT_FALSE(IrisShown());
    EXPECT_EQ(Scenes().GetActiveCamera(), Home().Camera.Get());
}

TEST_F(SceneControllerTest, IrisClosesSwitchesAtHalfASecondAndReopens) {
    Scenes().SetScene(GameScenes::Board);
    EXPECT_EQ(Scenes().CurrentGameScene, GameScenes::Board);  // from the call on
    // The requested scene changes within the call, but the current set follows only at the switch.
    // Code that runs during the iris can see the two disagree.
    EXPECT_EQ(Scenes().GetCurrentSet(), &Home());

    Run(0.36);
    EXPECT_TRUE(IrisShown());
    EXPECT_FLOAT_EQ(IrisSize(), LoadingUI::kClosedSize);
    // The iris is already fully closed here, yet the home set stays active: the exchange waits
    // until half a second, when nothing of it can be seen.
    EXPECT_TRUE(Shown(Home()));

    Run(0.16);  // 0.52 s
    EXPECT_FALSE(Shown(Home()));
    EXPECT_TRUE(Shown(Board()));
    EXPECT_EQ(Scenes().GetCurrentSet(), &Board());
    EXPECT_TRUE(UIViewBoard::IsOpen());
    EXPECT_FALSE(UIViewHome::IsOpen());
    EXPECT_EQ(SoundController::Instance().LastEffect(), SoundClipName(SoundType::GoToBoard));
    EXPECT_TRUE(IrisShown());

    Run(0.36);  // 0.88 s
    EXPECT_FALSE(IrisShown());
    EXPECT_FLOAT_EQ(IrisSize(), LoadingUI::kOpenSize);
    EXPECT_EQ(Scenes().GetActiveCamera(), Board().Camera.Get());

    Scenes().SetScene(GameScenes::Home);
    // Long enough to pass the switch at half a second but not the reopening, which is why only the
    // sound and the view are checked.
    Run(0.6);
    EXPECT_EQ(SoundController::Instance().LastEffect(), SoundClipName(SoundType::GoToMeta));
    EXPECT_TRUE(UIViewHome::IsOpen());
}

TEST_F(SceneControllerTest, ADoubleTapOnTheWayToASetOpensItOnce) {
    int boardOpened = 0;
    Board().OnOpened.Add(GetApp().Host(), [&] { ++boardOpened; });
    Scenes().SetScene(GameScenes::Board);
    Run(0.1);
    // The second request comes at about 0.1 s, before the switch. It must neither queue another
    // opening nor cancel the first, so the event is raised once by the end.
    Scenes().SetScene(GameScenes::Board);
    Run(1.0);
    EXPECT_EQ(boardOpened, 1);
    EXPECT_FALSE(Shown(Home()));
    EXPECT_FALSE(UIViewHome::IsOpen());
    EXPECT_TRUE(Shown(Board()));

    // Once there, asking for the same set opens it again at once.
    Scenes().SetScene(GameScenes::Board);
    // No frame has run since the request, so the event was raised inside the call itself, without
    // an iris.
    EXPECT_EQ(boardOpened, 2);
    EXPECT_FALSE(IrisShown());
}

TEST_F(SceneControllerTest, AnotherSetAskedForDuringTheIrisWins) {
    Scenes().SetScene(GameScenes::Board);
    Run(0.2);
    // Home is still the set on show at 0.2 s, so this request turns back a switch that has not
    // happened. The long run that follows would reveal a board opening late.
    Scenes().SetScene(GameScenes::Home);
    EXPECT_EQ(Scenes().CurrentGameScene, GameScenes::Home);
    Run(1.2);
    EXPECT_EQ(Scenes().GetCurrentSet(), &Home());
    EXPECT_TRUE(Shown(Home()));
    EXPECT_FALSE(Shown(Board()));
    EXPECT_TRUE(UIViewHome::IsOpen());
    EXPECT_FALSE(IrisShown());
}

TEST_F(SceneControllerTest, TheSeasonalRoomOpensWithoutTheHomeScreen) {
    Scenes().SetScene(GameScenes::Board);
    Run(1.0);
    // The flag is set while the board is in front, so it is in place when the home set opens. The
    // set itself appears as usual; only its home view stays closed.
    Home().InEvent = true;
    Scenes().SetScene(GameScenes::Home);
    Run(1.0);
    EXPECT_TRUE(Shown(Home()));
    EXPECT_FALSE(UIViewHome::IsOpen());
}

TEST_F(SceneControllerTest, FocusIsReported) {
    std::vector<bool> seen;
    Scenes().OnGameFocus.Add(GetApp().Host(), [&](bool focus) { seen.push_back(focus); });
    GetApp().SetFocus(false);
    // A frame follows each change, so that losing and regaining focus can each be reported, in
    // order.
    Frames(1);
    GetApp().SetFocus(true);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(SceneControllerTest, OneSceneChangeAtATimeAndTheEventBoardIsMarked) {
    // The event board's index is registered with the main scene's builder, so the scene that loads
    // brings its own controller and sets.
    GetApp().GetScenes().Register({kEventBoardScene, "EventBoard", {}, BuildMainScene});
    int changes = 0;
    Scenes().OnChangeScene.Add(GetApp().Host(), [&] { ++changes; });
    int gemListeners = 0;
    // The event is reached through a static call and does not go away with the scene. Starting a
    // scene change therefore has to drop its listeners, this one included, before the old scene is
    // gone.
    CurrencyManager::OnGemsChanged().Add(Scenes(), [&](int, int) { ++gemListeners; });

    Scenes().ChangeScene(kEventBoardScene);
    // A request made while another is pending is ignored: the change is announced once, and the
    // event board loads, not the main scene.
    Scenes().ChangeScene(kMainScene);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(SceneController::SceneChangeStarted());
    EXPECT_FALSE(CurrencyManager::OnGemsChanged().HasListeners());

    Run(0.3);
    // At 0.3 s the overlay is up but the old scene still runs. The event board flag must not
    // change yet, since SaveManager uses it to choose the record, and the old scene's saves would
    // go to the wrong one.
    EXPECT_EQ(GetApp().GetScenes().Current()->BuildIndex(), kMainScene);
    EXPECT_FALSE(SaveManager::IsEventBoard());
    EXPECT_TRUE(LoadingUI::Instance().SceneChange->GetObject().ActiveSelf());

    Run(0.2);
    EXPECT_EQ(GetApp().GetScenes().Current()->BuildIndex(), kEventBoardScene);
    EXPECT_TRUE(SaveManager::IsEventBoard());
    // The mark of a started change is cleared once the new scene is in; otherwise the request
    // further down would be ignored like the second one above.
    EXPECT_FALSE(SceneController::SceneChangeStarted());
    EXPECT_EQ(Scenes().GetCurrentSet(), &Home());  // the new scene's own controller

    // The new scene may change again.
    Scenes().ChangeScene(kMainScene);
    Run(0.6);
    EXPECT_EQ(GetApp().GetScenes().Current()->BuildIndex(), kMainScene);
    EXPECT_FALSE(SaveManager::IsEventBoard());
    EXPECT_EQ(gemListeners, 0);
}

}  // namespace
}  // namespace nest
