// The requests beside the board, played through the driver from a new game: which pieces count, the
// cards and their complete button, what a completion takes and pays, and what opens after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "board_game_test.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/merge_object_ui.h"
#include "economy/task_cards/request_ui.h"
#include "economy/tasks/task_controller.h"
#include "engine/core/object.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/records/task_save_data.h"

namespace nest {
namespace {

class TaskFlowTest : public testing::BoardGameTest {
protected:
    void SetUp() override {
        BoardGameTest::SetUp();
        Start();
    }
    bool Shows(const std::string& text) {
        const JsonValue look = Run("look");
        for (const JsonValue& shown : look.Find("texts")->Items())
            if (shown.GetString() && *shown.GetString() == text) return true;
        return false;
    }
    int Stars() { return static_cast<int>(*Run("look").Find("stars")->GetInt64()); }
    /// Places a piece on a free tile of the open part of the board and lets it settle.
    BoardPiece& Put(MergeType type, int level, LockState lock = LockState::None) {
        Board& board = Board::Instance();
        for (int y = 0; y < board.Height; ++y)
            for (int x = 0; x < board.Width; ++x) {
                if (board.PieceAt(x, y) || taken_.contains({x, y})) continue;
                taken_.insert({x, y});
                board.SpawnPiece(type, level, lock, *board.GetTile(x, y), nullptr, 0, "", false);
                Run("wait 1");
                EXPECT_NE(board.PieceAt(x, y), nullptr);
                return *board.PieceAt(x, y);
            }
        ADD_FAILURE() << "the board is full";
        return *board.AllPieces.front();
    }
    TaskController& Tasks() { return TaskController::Instance(); }
    TaskProgress Progress(const std::string& id) { return Tasks().GetTaskProgress(id); }
    bool Marked(const BoardPiece& piece) { return piece.TaskItemCheck && piece.TaskItemCheck->ActiveSelf(); }
    /// Completes `id` through its card's button (the names `look` gives), with what it wants put first.
    void CompleteThroughCard(const std::string& id) {
        ASSERT_TRUE(HasTarget("Complete_" + id)) << id;
        Run("tap Complete_" + id);
    }

    std::set<std::pair<int, int>> taken_;
};

TEST_F(TaskFlowTest, WantedPiecesAreMarkedAndCountedUntilTheyChangeOrAreLocked) {
    // A new game opens the task without prerequisites only.
    ASSERT_EQ(Tasks().TrackedTasks(), 1);
    EXPECT_EQ(Progress("baby_2"), TaskProgress::NotAvailable);
    EXPECT_TRUE(Shows("Thirsty already"));
    EXPECT_FALSE(HasTarget("Complete_baby_1"));

    BoardPiece& wrongLevel = Put(MergeType::CoolerItem, 0);
    BoardPiece& webbed = Put(MergeType::CoolerItem, 1, LockState::Web);
    EXPECT_FALSE(Marked(wrongLevel));
    EXPECT_FALSE(Marked(webbed));
    EXPECT_FALSE(Tasks().GetTaskTracking("baby_1")->TaskCompleted);

    BoardPiece& wanted = Put(MergeType::CoolerItem, 1);
    BoardPiece& spare = Put(MergeType::CoolerItem, 1);
    EXPECT_TRUE(Marked(wanted) && Marked(spare));
    const TaskItemTracking& item = Tasks().GetTaskTracking("baby_1")->ItemTracking[0];
    EXPECT_EQ(item.Items.size(), 2u);
    EXPECT_TRUE(item.Completed);
    // A second report of the same piece changes nothing.
    wanted.CheckIfTaskPiece(true);
    EXPECT_EQ(item.Items.size(), 2u);
    EXPECT_TRUE(HasTarget("Complete_baby_1"));

    // Merged into level 2, both leave the request and the button goes.
    Run("drag tile:" + std::to_string(spare.MyTile->Row) + "," + std::to_string(spare.MyTile->Column) +
        " tile:" + std::to_string(wanted.MyTile->Row) + "," + std::to_string(wanted.MyTile->Column));
    Run("wait 1.5");
    EXPECT_TRUE(Tasks().GetTaskTracking("baby_1")->ItemTracking[0].Items.empty());
    EXPECT_FALSE(HasTarget("Complete_baby_1"));
}

TEST_F(TaskFlowTest, ACompletionTakesTheOldestMatchesAndOpensTheTasksThatWaitedForIt) {
    BoardPiece& first = Put(MergeType::CoolerItem, 1);
    Handle<BoardPiece> firstLife(&first);
    BoardPiece& second = Put(MergeType::CoolerItem, 1);
    const int stars = Stars();
    CompleteThroughCard("baby_1");
    Run("wait 0.1");
    EXPECT_FALSE(firstLife) << "the first match is consumed";
    EXPECT_FALSE(Marked(second)) << "no open task wants the spare any more";
    EXPECT_EQ(Progress("baby_1"), TaskProgress::Complete);
    // Both waited for baby_1 alone; baby_4 waits for baby_2.
    EXPECT_EQ(Progress("baby_2"), TaskProgress::Available);
    EXPECT_EQ(Progress("baby_3"), TaskProgress::Available);
    EXPECT_EQ(Progress("baby_4"), TaskProgress::NotAvailable);
    EXPECT_EQ(Stars(), stars) << "the coins ride on the coin's flight";
    Run("wait 2");
    EXPECT_EQ(Stars(), stars + 5);
    EXPECT_TRUE(Shows("Up and down, again!") && Shows("A balloon for the cot"));
    EXPECT_FALSE(Shows("Thirsty already"));

    // A task with two prerequisites waits for both.
    for (const char* id : {"baby_3", "baby_5"}) EXPECT_NE(Tasks().GetTaskSave(id), nullptr);
    EXPECT_EQ(Progress("baby_8"), TaskProgress::NotAvailable);
}

TEST_F(TaskFlowTest, LeavingBeforeTheRewardsLandPaysThemOnceAtTheNextStart) {
    Put(MergeType::CoolerItem, 1);
    CompleteThroughCard("baby_1");
    Run("wait 2");
    Put(MergeType::BoxItem, 1);
    CompleteThroughCard("baby_2");
    Run("wait 2");
    // baby_4 pays its stars by the card and a chest through the reward stack.
    Put(MergeType::CoolerItem, 2);
    Put(MergeType::BoxItem, 0);
    Put(MergeType::BoxItem, 0);
    const int stars = Stars();
    CompleteThroughCard("baby_4");
    Run("wait 0.2");
    const PlayerData saved = OnDisk();
    EXPECT_EQ(saved.Currency, stars);
    ASSERT_EQ(saved.Owed.Grants.size(), 1u);
    EXPECT_EQ(saved.Owed.Grants[0].Amount, 8);
    ASSERT_EQ(saved.Owed.Pieces.size(), 1u);
    EXPECT_EQ(saved.Owed.Pieces[0].Tag, "tut_1");

    Start();
    auto stacked = [] {
        int n = 0;
        for (const auto& reward : RewardController::Instance().Rewards)
            n += reward->Type == MergeType::TreasureTutorial && reward->Tag == "tut_1";
        return n;
    };
    EXPECT_EQ(Stars(), stars + 8);
    EXPECT_EQ(stacked(), 1);
    EXPECT_TRUE(OnDisk().Owed.empty());
    Run("wait 3");
    Start();
    EXPECT_EQ(Stars(), stars + 8);
    EXPECT_EQ(stacked(), 1);
}

TEST_F(TaskFlowTest, RewardsThatLandArePaidOnceAndLeaveNothingOwed) {
    Put(MergeType::CoolerItem, 1);
    CompleteThroughCard("baby_1");
    Run("wait 2");
    Put(MergeType::BoxItem, 1);
    CompleteThroughCard("baby_2");
    Run("wait 2");
    Put(MergeType::CoolerItem, 2);
    Put(MergeType::BoxItem, 0);
    Put(MergeType::BoxItem, 0);
    const int stars = Stars();
    const int stack = RewardController::Instance().GetRewardCount();
    CompleteThroughCard("baby_4");
    Run("wait 0.9");
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), stack) << "the piece comes after a second";
    Run("wait 2");
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), stack + 1);
    EXPECT_EQ(Stars(), stars + 8);
    EXPECT_TRUE(OnDisk().Owed.empty());
    Start();
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), stack + 1);
    EXPECT_EQ(Stars(), stars + 8);
}

TEST_F(TaskFlowTest, TheCardsShowCountsTheCheckAndPutACompletableCardFirst) {
    Put(MergeType::CoolerItem, 1);
    CompleteThroughCard("baby_1");
    Run("wait 2");
    BoardTaskView& view = BoardTaskView::Instance();
    RequestUI* blanket = view.GetTaskUI("baby_2");
    RequestUI* rattle = view.GetTaskUI("baby_3");
    ASSERT_TRUE(blanket && rattle);
    // Cards are added from the last task to the first.
    EXPECT_LT(rattle->GetObject().SiblingIndex(), blanket->GetObject().SiblingIndex());

    // A one-piece requirement shows no count; its check mark tells.
    const MergeObjectUI& slot = *blanket->MergeObjectUI[0];
    EXPECT_FALSE(slot.CountText->GetObject().ActiveSelf());
    EXPECT_FALSE(slot.CheckIcon->ActiveSelf());
    EXPECT_FALSE(blanket->MergeObjectUI[1]->GetObject().ActiveSelf()) << "one slot per requirement";
    Put(MergeType::BoxItem, 1);
    EXPECT_TRUE(slot.CheckIcon->ActiveSelf());
    EXPECT_TRUE(HasTarget("Complete_baby_2"));
    EXPECT_LT(blanket->GetObject().SiblingIndex(), rattle->GetObject().SiblingIndex());

    // While the requests are locked, a card that opens later ignores taps too.
    view.DisableAllRequests();
    EXPECT_FALSE(HasTarget("Complete_baby_2"));
    view.EnableAllRequests();
    CompleteThroughCard("baby_2");
    view.DisableAllRequests();
    Run("wait 2");
    RequestUI* feed = view.GetTaskUI("baby_4");
    ASSERT_NE(feed, nullptr);
    EXPECT_FALSE(feed->cg->blocksRaycasts);
    // Two wanted of a kind: the count shows.
    EXPECT_TRUE(feed->MergeObjectUI[1]->CountText->GetObject().ActiveSelf());
    const std::size_t found = Tasks().GetTaskTracking("baby_4")->ItemTracking[1].Items.size();
    EXPECT_EQ(feed->MergeObjectUI[1]->CountText->text, std::to_string(found) + "/2");
    view.EnableAllRequests();
    EXPECT_TRUE(feed->cg->blocksRaycasts);
}

}  // namespace
}  // namespace nest
