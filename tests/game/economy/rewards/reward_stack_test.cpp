// The reward stack: order, survival across a restart, and taking a kind off it.
#include <gtest/gtest.h>

#include "../economy_test.h"
#include "economy/rewards/reward_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/records/save_piece_data.h"

namespace nest::testing {
namespace {

// Checks that the reward stack in memory and the records in the save stay in step while rewards
// are given, deleted, promoted and carried over a restart. Stack() supplies the controller,
// LoadFromSave() refills it after RestartGame(), and Kinds() flattens it into a list that can be
// compared. Positions run from the bottom up, so the last element is the current reward.
class RewardStackTest : public EconomyTest {
protected:
    RewardController& Stack() {
        // A scene is loaded only while no controller is registered; otherwise each call would
        // replace the stack that the test is filling.
        if (!RewardController::Registered())
            LoadScene(2,
                      [](Scene& scene) { scene.CreateObject("Rewards").AddComponent<RewardController>(); });
        return RewardController::Instance();
    }
    /// What the board loader does with a save: every reward record back on the stack, in save order.
    void LoadFromSave() {
        // The shared pointer itself is handed on, not a copy of the record, which the identity
        // check after the restart relies on.
        for (const auto& record : PersistentData::Data().SavePieceData)
            if (record->Locked == LockState::Reward) Stack().LoadReward(record);
    }
    std::vector<MergeType> Kinds() {
        std::vector<MergeType> kinds;
        for (const auto& reward : Stack().Rewards) kinds.push_back(reward->Type);
        return kinds;
    }
};

TEST_F(RewardStackTest, TheLastGivenIsOnTopBeforeAndAfterARestart) {
    Stack().GiveReward(MergeType::CoolerItem, 0, "", "Debug");
    Stack().GiveReward(MergeType::BoxItem, 1, "tut_1", "Debug");
    Stack().GiveReward(MergeType::PresentItem, 2, "", "Debug");
    EXPECT_EQ(Stack().GetCurrentReward()->Type, MergeType::PresentItem);
    // The test makes no save call, so giving a reward has to write the record itself.
    EXPECT_EQ(MainOnDisk().SavePieceData.size(), 3u);

    RestartGame();
    LoadFromSave();
    EXPECT_EQ(Kinds(),
              (std::vector<MergeType>{MergeType::CoolerItem, MergeType::BoxItem, MergeType::PresentItem}));
    EXPECT_EQ(Stack().GetCurrentReward()->Tag, "");
    // Only the middle reward had a tag; finding it at index 1 shows that tags stay with their own
    // records.
    EXPECT_EQ(Stack().Rewards[1]->Tag, "tut_1");
    // The stack holds the save's very records.
    EXPECT_EQ(Stack().Rewards[0].get(), PersistentData::Data().SavePieceData[0].get());
}

TEST_F(RewardStackTest, DeletingAKindLeavesNoneInStackOrSaveAndKeepsTheOrder) {
    // The unwanted kind sits at indices 0, 2 and 4, so removal is tried at the bottom, in the
    // middle and on top.
    for (MergeType kind : {MergeType::SeasonalItem, MergeType::BoxItem, MergeType::SeasonalItem,
                           MergeType::CoolerItem, MergeType::SeasonalItem})
        Stack().GiveReward(kind, 0, "", "Debug");
    Stack().DeleteTypeFromRewards(MergeType::SeasonalItem);
    EXPECT_EQ(Kinds(), (std::vector<MergeType>{MergeType::BoxItem, MergeType::CoolerItem}));
    const PlayerData disk = MainOnDisk();
    ASSERT_EQ(disk.SavePieceData.size(), 2u);
    EXPECT_EQ(disk.SavePieceData[0]->Type, MergeType::BoxItem);
    EXPECT_EQ(disk.SavePieceData[1]->Type, MergeType::CoolerItem);
}

TEST_F(RewardStackTest, PendingRewardIsTheLowestAndCanBePromoted) {
    Stack().GiveReward(MergeType::BoxItem, 1, "a", "Debug");
    Stack().GiveReward(MergeType::CoolerItem, 0, "", "Debug");
    Stack().GiveReward(MergeType::BoxItem, 1, "b", "Debug");
    // Both "a" at index 0 and "b" at index 2 match the kind and level; the lower one must be
    // returned.
    std::shared_ptr<SavePieceData> pending = Stack().GetPendingReward(MergeType::BoxItem, 1);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->Tag, "a");
    // The order a, CoolerItem, b becomes CoolerItem, b, a, which is why "b" is then expected at
    // index 1.
    Stack().PromoteToTopOfStack(*pending);
    EXPECT_EQ(Stack().GetCurrentReward()->Tag, "a");
    EXPECT_EQ(Stack().Rewards[1]->Tag, "b");
    // This record was never given to the stack, so promoting it must report an error and leave the
    // count at 3.
    SavePieceData stranger;
    ExpectError("Could not promote reward to top of stack");
    Stack().PromoteToTopOfStack(stranger);
    EXPECT_EQ(Stack().GetRewardCount(), 3);
}

}  // namespace
}  // namespace nest::testing
