// The home screen: the invitation to the board, the feature buttons' rules and the tutorials' locks.
#include <gtest/gtest.h>

#include <numeric>

#include "../scenes/game_scene_test.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_controller.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/save_manager.h"
#include "home/upgrades/upgrade_controller.h"

namespace nest {
namespace {

class UIViewHomeTest : public testing::GameSceneTest {
protected:
    UIViewHome& View() { return *UIViewHome::Instance(); }
    bool Marker() { return View().attention->ActiveSelf(); }
    void Reopen() {
        UIViewHome::Close();
        UIViewHome::Open();
    }
    /// Every upgrade of the room counts as bought, so that the age-up waits.
    void BuyWholeRoom() {
        std::vector<int>& bought = PersistentData::Data().PurchasedUpgrades;
        bought.resize(static_cast<std::size_t>(UpgradeController::Instance().GetCurrentUpgradeCount()));
        std::iota(bought.begin(), bought.end(), 0);
    }
};

TEST_F(UIViewHomeTest, TheMarkerComesSixSecondsAfterOpeningAndOnlyWhenTheBoardWaits) {
    ASSERT_TRUE(UIViewHome::IsOpen());
    ASSERT_GT(TaskController::Instance().TrackedTasks(), 0);

    Reopen();
    Run(5.9);
    EXPECT_FALSE(Marker());
    Run(0.2);
    EXPECT_TRUE(Marker());
    // A purchase that leaves the age-up out of reach starts the wait again but keeps the marker up.
    View().StartNotificationCheck();
    EXPECT_TRUE(Marker());

    // No open task: nothing to invite the player to.
    TaskController::Instance().Reset();
    Reopen();
    EXPECT_FALSE(Marker());
    Run(7);
    EXPECT_FALSE(Marker());
    TaskController::Instance().SetupTaskTracking();
    ASSERT_GT(TaskController::Instance().TrackedTasks(), 0);

    // A story plays: a purchase during it starts no wait; its end brings the screen and the wait back.
    UIViewDialog::Open();
    View().StartNotificationCheck();
    Run(7);
    EXPECT_FALSE(Marker());
    UIViewDialog::Close();
    ASSERT_TRUE(UIViewHome::IsOpen());
    Run(6.1);
    EXPECT_TRUE(Marker());

    // The age-up is ready: the marker goes at once and the wait is dropped.
    Reopen();
    Run(3);
    BuyWholeRoom();
    ASSERT_TRUE(LevelController::CanLevelUp());
    View().StartNotificationCheck();
    Run(7);
    EXPECT_FALSE(Marker());
    Reopen();
    Run(7);
    EXPECT_FALSE(Marker());
}

TEST_F(UIViewHomeTest, AlbumAndMissionButtonsFollowTheLevelExceptOnTheEventBoard) {
    struct Case {
        int level;
        bool eventBoard;
        bool before;
        bool toggle;
        bool album;
    };
    const Case cases[] = {
        {0, false, true, true, false},   // the first level has no album, even when asked
        {1, false, false, true, true},   // from the second level on
        {1, false, true, false, false},  // hidden when asked
        {1, true, false, true, false},   // the event board keeps whatever it had
        {0, true, true, false, true},
    };
    for (const Case& c : cases) {
        PersistentData::Data().CurrentTaskListId = c.level;
        SaveManager::SetEventBoard(c.eventBoard);
        View().AlbumButton->GetObject().SetActive(c.before);
        View().DailyMissionButton->GetObject().SetActive(c.before);
        View().ToggleAlbumButton(c.toggle);
        View().ToggleDailyMissionButton(c.toggle);
        EXPECT_EQ(View().AlbumButton->GetObject().ActiveSelf(), c.album)
            << c.level << c.eventBoard << c.toggle;
        if (c.eventBoard) {
            EXPECT_EQ(View().DailyMissionButton->GetObject().ActiveSelf(), c.before) << c.level << c.toggle;
        }
    }
    SaveManager::SetEventBoard(false);
}

TEST_F(UIViewHomeTest, TheTutorialsLocksLeaveControlsInSightButDeaf) {
    UIViewHome& view = View();
    const auto blocks = [](const Handle<CanvasGroup>& group) { return group->blocksRaycasts; };
    view.DisableUI();
    EXPECT_FALSE(blocks(view.AgeUpGroup));
    EXPECT_FALSE(blocks(view.BoardButtonGroup));
    EXPECT_FALSE(blocks(view.UpgradeContainer));
    EXPECT_TRUE(view.ToBoardButton->GetObject().ActiveInHierarchy());
    view.EnableUI();
    EXPECT_TRUE(blocks(view.AgeUpGroup));
    EXPECT_TRUE(blocks(view.BoardButtonGroup));
    EXPECT_TRUE(blocks(view.UpgradeContainer));

    // Without an age-up button in the design, enabling it leaves its group alone.
    view.DisableAgeUpButton();
    view.AgeUpButton = {};
    view.EnableAgeUpButton();
    EXPECT_FALSE(blocks(view.AgeUpGroup));
}

}  // namespace
}  // namespace nest
