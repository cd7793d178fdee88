// The day's requests on the daily card, played through the driver from the second level on: what
// they ask for, a completion paid once, the jar after the fifth, and the day turning at 10:00.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "board_game_test.h"
#include "economy/daily_tasks/daily_task_group.h"
#include "economy/daily_tasks/daily_tasks.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/tasks/task_controller.h"
#include "engine/core/object.h"
#include "engine/data/record.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"

namespace nest {
namespace {

class DailyTasksTest : public testing::BoardGameTest {
protected:
    /// A game on the second level, started at `now` with `edit` applied to its save.
    void StartOnSecondLevel(const std::string& now = Driver::Options{}.now,
                            const std::function<void(PlayerData&)>& edit = {}) {
        now_ = now;
        EditSave([&](PlayerData& save) {
            save.CurrentTaskListId = 1;
            if (edit) edit(save);
        });
    }
    DailyTasks& Card() { return *BoardTaskView::Instance().DailyTaskUI; }
    bool Shown() { return Card().GetObject().ActiveInHierarchy(); }
    bool Waiting() { return Card().WaitingForTasks->ActiveSelf(); }
    int Progress() { return PersistentData::Data().DailyTaskProgress; }
    const TaskRequirement& Wanted() {
        return TaskController::Instance().DailyTaskTracking->ItemTracking.at(0).Req;
    }
    /// Puts the piece the open request wants on a free tile and lets it settle.
    void PutWanted() { Put(Wanted()); }
    /// Puts a piece that `wanted` asks for on a free tile (the request may be gone by then).
    void Put(const TaskRequirement wanted) { PutOnAFreeTile(wanted.RequestedType, wanted.RequestedLevel); }
    int Jars() {
        int n = 0;
        for (const auto& reward : RewardController::Instance().Rewards)
            n += reward->Type == MergeType::TreasureJar;
        return n;
    }
    /// Completes the open request through the card and lets its animation end.
    void CompleteOne() {
        PutWanted();
        ASSERT_TRUE(HasTarget("Complete_daily"));
        Run("tap Complete_daily");
        Run("wait 1.5");
    }
};

TEST_F(DailyTasksTest, FiveRequestsADayFromTheirOwnPoolsThenAJarAndTheWait) {
    StartOnSecondLevel();
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Card().ProgressText->text, "0/5");
    const DailyTaskGroup& pools = DailyTaskGroup::Get();
    for (int task = 0; task < DailyTaskGroup::kTasksPerDay; ++task) {
        const TaskRequirement wanted = Wanted();
        const auto& pool = pools.Pool(task);
        EXPECT_TRUE(std::any_of(pool.begin(), pool.end(),
                                [&](const DailyTaskData& entry) {
                                    return entry.Type == wanted.RequestedType &&
                                           entry.Level == wanted.RequestedLevel;
                                }))
            << "task " << task << " comes from its own pool";
        EXPECT_EQ(wanted.Count, 1);
        EXPECT_EQ(Jars(), 0);
        CompleteOne();
        EXPECT_EQ(Progress(), task + 1);
        EXPECT_EQ(Card().ProgressText->text, std::to_string(task + 1) + "/5");
    }
    EXPECT_EQ(Jars(), 1);
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(TaskController::Instance().DailyTaskTracking);
    EXPECT_FALSE(PersistentData::Data().DailyTaskSave.IsSavedTask());
    // Noon: the wait runs to ten tomorrow.
    EXPECT_EQ(Card().WaitingTimerText->text.substr(0, 3), "21h");
}

TEST_F(DailyTasksTest, ACompletingCardIgnoresBoardChangesAndASecondTap) {
    StartOnSecondLevel();
    const TaskRequirement wanted = Wanted();
    PutWanted();
    Run("tap Complete_daily");
    // Within the second of the flight: a new matching piece and a second tap.
    Run("wait 0.1");
    Put(wanted);
    EXPECT_FALSE(*driver_->Execute("tap Complete_daily").Find("ok")->GetBool()) << "no button to tap";
    Run("wait 1.5");
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(OnDisk().DailyTaskProgress, 1);
}

TEST_F(DailyTasksTest, TheRequestAndTheDaySurviveARestart) {
    StartOnSecondLevel();
    CompleteOne();
    const TaskRequirement before = Wanted();
    Start();
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(Wanted().RequestedType, before.RequestedType);
    EXPECT_EQ(Wanted().RequestedLevel, before.RequestedLevel);
}

TEST_F(DailyTasksTest, TheJarOfALastRequestLeftInFlightIsPaidOnceAtTheNextStart) {
    StartOnSecondLevel(Driver::Options{}.now, [](PlayerData& save) { save.DailyTaskProgress = 4; });
    PutWanted();
    Run("tap Complete_daily");
    Run("wait 0.2");
    const PlayerData saved = OnDisk();
    EXPECT_EQ(saved.DailyTaskProgress, 5);
    ASSERT_EQ(saved.Owed.Pieces.size(), 1u);
    EXPECT_EQ(saved.Owed.Pieces[0].Type, MergeType::TreasureJar);
    Start();
    EXPECT_EQ(Jars(), 1);
    EXPECT_TRUE(Waiting());
    Run("wait 2");
    Start();
    EXPECT_EQ(Jars(), 1);
    EXPECT_TRUE(OnDisk().Owed.empty());
}

TEST_F(DailyTasksTest, OnTheFirstLevelTheCardWaitsForTheFirstLevelUp) {
    Start();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(TaskController::Instance().DailyTaskTracking);
    PersistentData::Data().CurrentTaskListId = 1;
    LevelController::Instance().OnLevelUp();
    Run("wait 0.5");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Card().ProgressText->text, "0/5");
    EXPECT_TRUE(TaskController::Instance().DailyTaskTracking);
}

/// The day turns at 10:00 of the game's clock, a few seconds early at most, whether the game is
/// open, away or closed; what was half done is dropped.
TEST_F(DailyTasksTest, TheDayTurnsAtTenOpenAwayOrClosed) {
    enum class How { Open, Away, Closed };
    for (How how : {How::Open, How::Away, How::Closed}) {
        SCOPED_TRACE(static_cast<int>(how));
        TearDown();
        SetUp();
        StartOnSecondLevel("2027-03-01T09:59:00Z", [](PlayerData& save) {
            save.DailyTaskProgress = 2;
            save.DailyTaskSave = {MergeType::BoxItem, 3};
        });
        // The edit took a few seconds of the clock; the day has not turned yet.
        ASSERT_EQ(Progress(), 2);
        ASSERT_EQ(Wanted().RequestedType, MergeType::BoxItem);
        switch (how) {
            case How::Open:
                Run("wait 40");
                EXPECT_EQ(Progress(), 2) << "not before 09:59:57";
                Run("wait 20");
                break;
            case How::Away:
                Run("away 120");
                Run("wait 0.5");
                break;
            case How::Closed:
                driver_.reset();
                now_ = "2027-03-02T08:00:00Z";
                Start();
                break;
        }
        EXPECT_EQ(Progress(), 0);
        EXPECT_EQ(Card().ProgressText->text, "0/5");
        EXPECT_FALSE(Waiting());
        const auto& first = DailyTaskGroup::Get().Pool(0);
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const DailyTaskData& entry) {
            return entry.Type == Wanted().RequestedType && entry.Level == Wanted().RequestedLevel;
        }));
        // The next turn is the next day's ten o'clock, not one a moment later.
        const std::string next = PersistentData::Data().DailyTaskTimestamp;
        Run("wait 10");
        EXPECT_EQ(PersistentData::Data().DailyTaskTimestamp, next);
    }
}

}  // namespace
}  // namespace nest
