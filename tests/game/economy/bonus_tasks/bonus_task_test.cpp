// The bonus request card, played through the driver: the stuck player's bonus that pays the next
// upgrade, the end game's bonuses one after another, and what survives a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "board/grid/board.h"
#include "board_game_test.h"
#include "economy/bonus_tasks/bonus_task_ui.h"
#include "economy/daily_tasks/daily_task_group.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/tasks/task_controller.h"
#include "economy/tasks/task_list_db.h"
#include "engine/core/object.h"
#include "engine/data/record.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/task_save_data.h"
#include "home/upgrades/upgrade_controller.h"

namespace nest {
namespace {

class BonusTaskTest : public testing::BoardGameTest {
protected:
    /// Starts a new game and edits its save into list `list` with every task complete, with `edit`.
    void StartWithTasksDone(int list, const std::function<void(PlayerData&)>& edit) {
        Start();
        std::vector<std::string> ids;
        for (const TaskData& task : TaskController::Instance().TaskLists->TaskLists.at(list).Tasks)
            ids.push_back(task.Id);
        EditSave([&](PlayerData& save) {
            save.CurrentTaskListId = list;
            save.TaskSaves.clear();
            for (const std::string& id : ids) {
                auto record = std::make_shared<TaskSaveData>();
                record->TaskId = id;
                record->Progress = TaskProgress::Complete;
                save.TaskSaves.push_back(record);
            }
            edit(save);
        });
    }
    /// A stuck player: the first list done, the room's first upgrade bought, no coins.
    void StartStuck() {
        StartWithTasksDone(0, [](PlayerData& save) {
            save.PurchasedUpgrades = {0};
            save.Currency = 0;
        });
    }
    /// A game on the last level with its tasks and its room done.
    void StartAtTheEnd() {
        Start();
        const int last = static_cast<int>(TaskController::Instance().TaskLists->TaskLists.size()) - 1;
        StartWithTasksDone(last, [](PlayerData&) {});
        const int upgrades = UpgradeController::Instance().GetCurrentUpgradeCount();
        EditSave([&](PlayerData& save) {
            // The stuck bonus the unfinished room offered on the way is not this test's.
            save.BonusTaskSave = {};
            save.PurchasedUpgrades.clear();
            for (int i = 0; i < upgrades; ++i) save.PurchasedUpgrades.push_back(i);
        });
    }
    BonusTaskUI& Card() { return *BoardTaskView::Instance().BonusTaskUI; }
    bool Shown() { return Card().GetObject().ActiveInHierarchy(); }
    const TaskRequirement& Wanted() {
        return TaskController::Instance().BonusTaskTracking->ItemTracking.at(0).Req;
    }
    void PutWanted() { Put(Wanted()); }
    /// Puts a piece that `wanted` asks for on a free tile (the request may be gone by then).
    void Put(const TaskRequirement wanted) { PutOnAFreeTile(wanted.RequestedType, wanted.RequestedLevel); }
    bool InPool(int pool, const TaskRequirement& wanted, int raise = 0) {
        const auto& entries = DailyTaskGroup::Get().Pool(pool);
        return std::any_of(entries.begin(), entries.end(), [&](const DailyTaskData& entry) {
            return entry.Type == wanted.RequestedType && wanted.RequestedLevel >= entry.Level &&
                   wanted.RequestedLevel <= entry.Level + raise;
        });
    }
    int Stars() { return static_cast<int>(*Run("look").Find("stars")->GetInt64()); }
};

TEST_F(BonusTaskTest, AStuckPlayerIsAskedForOnePieceThatPaysTheNextUpgradeOnce) {
    StartStuck();
    const int price = UpgradeController::Instance().GetNextUpgradePrice();
    ASSERT_GT(price, 0);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(InPool(0, Wanted()) || InPool(1, Wanted()));
    EXPECT_EQ(TaskController::Instance().BonusTaskData->CurrencyReward, price);
    EXPECT_TRUE(Card().CoinContainer->ActiveSelf());
    EXPECT_FALSE(Card().RewardImage->GetObject().ActiveSelf());
    EXPECT_EQ(Card().CoinRewardText->text, "+" + std::to_string(price));

    const TaskRequirement wanted = Wanted();
    PutWanted();
    Run("tap Complete_bonus");
    Run("wait 0.1");
    // Within the second of the flight: a board change and a second tap change nothing.
    Put(wanted);
    EXPECT_FALSE(*driver_->Execute("tap Complete_bonus").Find("ok")->GetBool()) << "no button to tap";
    EXPECT_EQ(OnDisk().Owed.Grants.size(), 1u) << "the coins are owed from the tap on";
    Run("wait 2");
    EXPECT_EQ(Stars(), price);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(OnDisk().Owed.empty());
    EXPECT_FALSE(PersistentData::Data().BonusTaskSave.IsSavedTask());
}

TEST_F(BonusTaskTest, CoinsOfABonusLeftInFlightArePaidOnceAtTheNextStart) {
    StartStuck();
    const int price = UpgradeController::Instance().GetNextUpgradePrice();
    PutWanted();
    Run("tap Complete_bonus");
    Run("wait 0.2");
    Start();
    EXPECT_EQ(Stars(), price);
    Start();
    EXPECT_EQ(Stars(), price);
}

TEST_F(BonusTaskTest, APlayerWhoCanAffordTheNextUpgradeOrHasTasksGetsNoBonus) {
    StartWithTasksDone(0, [](PlayerData& save) {
        save.PurchasedUpgrades = {0};
        save.Currency = 100000;
    });
    EXPECT_FALSE(Shown());
    EditSave([](PlayerData& save) { save.Currency = 0; });
    ASSERT_TRUE(Shown()) << "the next start offers it";
    EditSave([](PlayerData& save) {
        save.TaskSaves.clear();
        save.PurchasedUpgrades = {};
    });
    EXPECT_FALSE(Shown()) << "a new list is open";
}

TEST_F(BonusTaskTest, TheEndGameOffersOneBonusAfterAnotherEachPaidWithAPiece) {
    StartAtTheEnd();
    ASSERT_TRUE(Shown());
    const TaskRequirement first = Wanted();
    EXPECT_TRUE(InPool(4, first, 2));
    EXPECT_GE(first.RequestedLevel, 3);
    EXPECT_LE(first.RequestedLevel, 7);
    EXPECT_FALSE(Card().CoinContainer->ActiveSelf());
    EXPECT_TRUE(Card().RewardImage->GetObject().ActiveSelf());
    // The saved bonus is shown again, the same, after a restart.
    Start();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Wanted().RequestedType, first.RequestedType);
    EXPECT_EQ(Wanted().RequestedLevel, first.RequestedLevel);

    const int stars = Stars();
    const int stack = RewardController::Instance().GetRewardCount();
    PutWanted();
    Run("tap Complete_bonus");
    Run("wait 1.2");
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), stack + 1);
    Run("wait 0.4");
    EXPECT_FALSE(TaskController::Instance().BonusTaskData) << "hidden for a moment";
    Run("wait 0.6");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(TaskController::Instance().BonusTaskData);
    EXPECT_EQ(Stars(), stars) << "the end game's bonus pays no coins";
}

}  // namespace
}  // namespace nest
