// The item-info lesson played through the driver: completing the task before "baby_11" opens it, and
// the lesson points at its card until the merge chain is opened from there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/request_ui.h"
#include "economy/tasks/task_controller.h"
#include "economy/tasks/task_data.h"
#include "engine/data/json.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/records/task_save_data.h"
#include "tutorial_play_test.h"
#include "tutorials/controller/tutorial_controller.h"

namespace nest {
namespace {

class ItemInfoTutorialTest : public testing::TutorialPlayTest {
protected:
    /// Pixels from a card's centre to the merge-chain buttons on it.
    static constexpr float kCardReach = 80;

    void SetUp() override {
        TutorialPlayTest::SetUp();
        doneTutorials_ = {"FirstMerge",    "FirstRenovation",   "UnlockedChest", "EmptyGenerator",
                          "LockedChest",   "CoinCollect",       "GoToHome",      "MergeChest",
                          "EnergyCollect", "EmptyGeneratorTwo", "EnergyRefill",  "AgeUp"};
    }
    /// A new game whose open task is "baby_10", with what it asks for on the board.
    void PrepareTaskBeforeUnlock() {
        EditSave([](PlayerData& save) {
            bool before = true;
            for (const auto& task : save.TaskSaves) {
                if (task->TaskId == "baby_10") before = false;
                task->Progress = before                      ? TaskProgress::Complete
                                 : task->TaskId == "baby_10" ? TaskProgress::Available
                                                             : TaskProgress::NotAvailable;
            }
            auto add = [&save](MergeType type, int level, int row) {
                auto piece = std::make_shared<SavePieceData>();
                piece->Type = type;
                piece->Level = level;
                piece->Position = {row, 2};
                save.SavePieceData.push_back(piece);
            };
            add(MergeType::BoxItem, 3, 2);
            add(MergeType::PresentItem, 2, 3);
        });
    }
    /// Completes "baby_10", which opens "baby_11".
    void CompleteTheTaskBefore() {
        Run("tap Complete_baby_10");
        Run("wait 2");
    }
    /// Raises the unlock of "baby_11" again, as the task controller does, with the task its card shows.
    static void UnlockAgain() {
        const RequestUI* card = BoardTaskView::Instance().GetTaskUI("baby_11");
        ASSERT_NE(card, nullptr);
        TaskController::Instance().OnTaskUnlocked(card->_TaskData);
    }
    /// The merge-chain button ("Well") nearest to the one pointer shown, as pixels "x,y".
    std::string WellUnderPointer() {
        const JsonValue look = Run("look");
        const std::vector<JsonValue> pointers = look.Find("pointers")->Items();
        if (pointers.size() != 1) return {};
        const glm::vec2 at(*pointers[0].Find("x")->GetInt64(), *pointers[0].Find("y")->GetInt64());
        float best = kCardReach;
        std::string where;
        for (const JsonValue& target : look.Find("targets")->Items()) {
            if (*target.Find("name")->GetString() != "Well") continue;
            const glm::vec2 well(*target.Find("x")->GetInt64(), *target.Find("y")->GetInt64());
            if (glm::length(well - at) >= best) continue;
            best = glm::length(well - at);
            where = std::to_string(static_cast<int>(well.x)) + "," + std::to_string(static_cast<int>(well.y));
        }
        return where;
    }
};

TEST_F(ItemInfoTutorialTest, TheUnlockOfItsTaskLeadsToTheMergeChainFromTheCard) {
    PrepareTaskBeforeUnlock();
    CompleteTheTaskBefore();
    ASSERT_EQ(Tutorial(), "ItemInfo");
    // Only the mask shows in step 0, never the finger; a tap anywhere goes on.
    EXPECT_TRUE(Pointers().empty());
    Run("wait 1");
    EXPECT_TRUE(Pointers().empty());
    EXPECT_FALSE(HasTarget("ToHomeButton")) << "the board screen is blocked";
    ASSERT_TRUE(HasTarget("TutorialCatcher"));
    Run("tap TutorialCatcher");
    Run("wait 0.5");

    // The finger on the card of "baby_11"; the board screen takes taps again.
    EXPECT_FALSE(HasTarget("TutorialCatcher"));
    EXPECT_TRUE(HasTarget("ToHomeButton"));
    // Going home meanwhile takes the finger and its mask along; they come back with the board.
    Run("tap ToHomeButton");
    Run("wait 2");
    EXPECT_TRUE(Pointers().empty());
    EXPECT_EQ(Tutorial(), "ItemInfo");
    Run("tap ToBoardButton");
    Run("wait 2");
    const std::string well = WellUnderPointer();
    ASSERT_FALSE(well.empty()) << Run("look").Dump();
    Run("tap " + well);
    Run("wait 1");
    EXPECT_TRUE(ScreenOpen("UIViewMergeInfo"));
    EXPECT_EQ(Tutorial(), "");
    EXPECT_TRUE(Pointers().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ItemInfoTutorialTest, AnUnlockDuringAnotherTutorialLeavesItArmedAndARestartHalfWayReplaysIt) {
    PrepareTaskBeforeUnlock();
    TutorialController::Instance().tutorialIsPlaying = true;
    CompleteTheTaskBefore();
    EXPECT_EQ(Tutorial(), "");
    TutorialController::Instance().tutorialIsPlaying = false;
    UnlockAgain();
    EXPECT_EQ(Tutorial(), "ItemInfo");

    // Not complete until it closes: after a restart it waits for the unlock again.
    Run("wait 2");
    Start();
    EXPECT_EQ(Tutorial(), "");
    UnlockAgain();
    EXPECT_EQ(Tutorial(), "ItemInfo");
    Run("wait 2");
    EXPECT_TRUE(HasTarget("TutorialCatcher"));
}

TEST_F(ItemInfoTutorialTest, WithoutTheCardItEndsAndGivesTheBoardBack) {
    Start();
    const TaskData task{.Id = "baby_11"};
    TaskController::Instance().OnTaskUnlocked(&task);
    ASSERT_EQ(Tutorial(), "ItemInfo");
    Run("wait 2.5");
    EXPECT_EQ(Tutorial(), "");
    const std::vector<JsonValue> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].GetString()->find("baby_11"), std::string::npos);
    EXPECT_TRUE(HasTarget("ToHomeButton"));
    EXPECT_TRUE(HasTarget("Piece"));
    EXPECT_FALSE(HasTarget("TutorialCatcher"));
}

}  // namespace
}  // namespace nest
