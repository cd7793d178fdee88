// The board screen's messages follow the set on screen, and the tutorials' switches reach every part.
#include <gtest/gtest.h>

#include "board/board_screen/ui_view_board.h"
#include "board/info_panel/item_info_panel.h"
#include "board/storage/ui_view_storage.h"
#include "economy/top_bar/popup_text.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/sets/home_set.h"
#include "tests/game/foundation/scenes/game_scene_test.h"

namespace nest::testing {
namespace {

// Checks where the board screen places a message given at a world position, and which parts of the
// interface take input while the tutorial switches are set. The expected placement is worked out
// through the camera of the home or the board and compared with the popup found in the scene. The
// switches are read back from the panel, the home group, the storage button and the tasks.
class BoardScreenTest : public GameSceneTest {
protected:
    UIViewBoard& Screen() { return *UIViewBoard::Instance(); }
};

TEST_F(BoardScreenTest, AWorldMessageIsPlacedThroughTheCameraOfTheSetOnScreen) {
    // The home camera looks at the board's corner from elsewhere, so the two placements differ.
    Home().Camera->GetTransform().SetPosition({-3, -2, 12});
    const glm::vec3 world{2, 3, 0};
    // Repeats the placement by hand: world to screen through the given set's camera, then to
    // canvas units without the depth, which is the space CanvasCenter is compared in.
    const auto through = [&](const Set& set) {
        const glm::vec3 screen = set.Camera->WorldToScreen(world);
        return UIViewBoard::Canvas()->ScreenToCanvas({screen.x, screen.y});
    };
    const auto shownAt = [&](const std::string& message) {
        Screen().ShowMessage(message, world, true);
        // The popup is recognised by its text, so each call needs a message of its own or it could
        // find an earlier popup.
        for (PopupText* popup : App::Current().GetScenes().Current()->FindObjectsOfType<PopupText>())
            if (popup->Text && popup->Text->text == message)
                return popup->GetComponent<RectTransform>()->CanvasCenter();
        ADD_FAILURE() << "no message " << message;
        return glm::vec2{};
    };
    ASSERT_EQ(Scenes().CurrentGameScene, GameScenes::Home);
    // Guards the test itself: if the two cameras put the point close together, the 0.5 tolerance
    // below could not tell which one was used.
    ASSERT_GT(glm::distance(through(Home()), through(Board())), 50.0f);
    const glm::vec2 atHome = shownAt("at home");
    EXPECT_NEAR(atHome.x, through(Home()).x, 0.5f);
    EXPECT_NEAR(atHome.y, through(Home()).y, 0.5f);

    Scenes().SetScene(GameScenes::Board);
    Run(3);
    ASSERT_EQ(Scenes().CurrentGameScene, GameScenes::Board);
    const glm::vec2 onBoard = shownAt("on the board");
    EXPECT_NEAR(onBoard.x, through(Board()).x, 0.5f);
    EXPECT_NEAR(onBoard.y, through(Board()).y, 0.5f);
}

TEST_F(BoardScreenTest, ForAGeneratorTutorialOnlyTheItemPanelTakesInput) {
    const auto panelTakesInput = [&] { return Screen().GetItemInfoPanel()->cg->blocksRaycasts; };
    const auto homeTakesInput = [&] { return Screen().ToHomeGroup->blocksRaycasts; };
    const auto storageTakesInput = [&] { return UIViewStorage::Instance()->StorageButton->interactable; };

    // With false all four parts are shut; with true only the item panel opens again.
    Screen().ToggleUIForGenerator(false);
    EXPECT_FALSE(panelTakesInput());
    EXPECT_FALSE(homeTakesInput());
    EXPECT_FALSE(storageTakesInput());
    EXPECT_FALSE(Screen().TasksEnabled());

    Screen().ToggleUIForGenerator(true);
    EXPECT_TRUE(panelTakesInput());
    EXPECT_FALSE(homeTakesInput());
    EXPECT_FALSE(storageTakesInput());
    EXPECT_FALSE(Screen().TasksEnabled());

    // Has to undo both switches, including the three parts that the call with true left shut.
    Screen().EnableUI();
    EXPECT_TRUE(panelTakesInput() && homeTakesInput() && storageTakesInput() && Screen().TasksEnabled());
}

}  // namespace
}  // namespace nest::testing
