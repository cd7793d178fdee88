/*
 * Checks the merge rules against worked numbers and against the player data that the controller
 * shares with the rest of the game. Each test starts with player data loaded and a scene holding
 * one controller. Prices and collect values are static functions, and the sell price and time cost
 * also depend on the board flag in SaveManager. Catalogue, progress and bubble checks go through
 * the controller instance, which reads and changes the live PersistentData. Two tests also read
 * the main save back from disk, because a change held only in memory would be lost on a restart.
 */
#include <gtest/gtest.h>

#include "app_test.h"
#include "board/merge/merge_piece_controller.h"
#include "engine/time/date_time.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/merge_levels_dictionary.h"
#include "online/clock/network_time.h"

namespace nest {
namespace {

using Controller = MergePieceController;

class MergeRulesTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Loaded before the scene, so the player data is in place when the controller is added to
        // it.
        PersistentData::Load();
        LoadScene(5, [](Scene& scene) { scene.CreateObject("Merge").AddComponent<MergePieceController>(); });
    }
    Controller& Merge() { return Controller::Instance(); }
    // Gives a reference into the live player data, so a test can set up progress by writing
    // through it. After a Clear, indexing makes the entry anew.
    MergeLevelData& Levels(MergeType type) { return PersistentData::Data().MergeLevels[type]; }
    /// The main save as written.
    PlayerData Written() {
        // Read into a separate object, so the live data cannot hide a save that was never written.
        PlayerData read;
        EXPECT_TRUE(PersistentData::LoadJson(PersistentData::FilePath(), read));
        return read;
    }
};

TEST_F(MergeRulesTest, PricesFollowTheWorkedExamplesOnBothBoards) {
    const float rarity = Controller::GetRarity(1, 2);
    EXPECT_EQ(rarity, 4.0f);
    // A second argument of zero or less leaves the first as it is: 3 stays 3.
    EXPECT_EQ(Controller::GetRarity(3, 0), 3.0f);
    EXPECT_EQ(Controller::GetRarity(3, -2), 3.0f);
    EXPECT_EQ(Controller::GetBubblePrice(rarity, 2), 30);
    EXPECT_EQ(Controller::GetGemStorePrice(rarity, 2), 27);

    struct TimeCase {
        int seconds, main, event;
    };
    // The costs have a floor of 2 and a cap of 100 on both boards. Between them the rows fit one
    // gem per 200 seconds on the main board and one per 120 on the event board: 1000 seconds give
    // 5 and 8.
    const TimeCase times[] = {{600, 3, 5}, {1000, 5, 8}, {30, 2, 2},
                              {60, 2, 2},  {61, 2, 2},   {100000, 100, 100}};
    // Agrees with the formula of the halves below: 2 × 4 + 3 = 11. The event board's 6 agrees with
    // half of that, 5.5, taken to the even neighbour.
    EXPECT_EQ(Controller::GetSellPrice(rarity, 2), 11);
    for (const TimeCase& c : times) EXPECT_EQ(Controller::GetTimeGemCost(c.seconds), c.main) << c.seconds;
    SaveManager::SetEventBoard(true);
    EXPECT_EQ(Controller::GetSellPrice(rarity, 2), 6);
    for (const TimeCase& c : times) EXPECT_EQ(Controller::GetTimeGemCost(c.seconds), c.event) << c.seconds;
    // The flag is static and outlives the calls above. The halves below are worked out for the
    // main board, so it has to be switched back first.
    SaveManager::SetEventBoard(false);

    // Exact halves go to the even neighbour: 2 × 0.25 + 2 = 2.5 and 2 × 1.25 + 1 = 3.5.
    EXPECT_EQ(Controller::GetSellPrice(0.25f, 1), 2);
    EXPECT_EQ(Controller::GetSellPrice(1.25f, 0), 4);
}

TEST_F(MergeRulesTest, CollectValuesEndAtTheFifthLevel) {
    const int currency[] = {1, 3, 8, 20, 50, 0};
    const int energy[] = {2, 5, 15, 35, 80, 0};
    // Levels count from 0, so the fifth paying level is index 4. Index 5 must give 0 instead of
    // repeating the last value.
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(Controller::GetCurrencyCollectValue(level, true), currency[level]);
        EXPECT_EQ(Controller::GetCurrencyCollectValue(level, false), currency[level]);
        EXPECT_EQ(Controller::GetEnergyCollectValue(level), energy[level]);
    }
    EXPECT_EQ(Controller::GetEnergyCollectValue(-1), 0);
}

TEST_F(MergeRulesTest, TheCatalogueAndSettingsComeFromTheDesignData) {
    Frames(1);
    EXPECT_NE(Merge().GetPieceData(MergeType::CoolerGen), nullptr);
    EXPECT_EQ(Merge().GetPieceData(MergeType::CoolerGen)->Type, MergeType::CoolerGen);
    // Announced before the lookup that raises it. An unknown kind reports this error and returns
    // null.
    ExpectError("Missing Piece Data: None - Add Piece Data to Merge Piece Controller");
    EXPECT_EQ(Merge().GetPieceData(MergeType::None), nullptr);
    EXPECT_EQ(Merge().EnergyData.RefillAmount, 100);
    EXPECT_EQ(Merge().EnergyData.EnergyLimit, PersistentData::Data().energyLimit);
    ASSERT_NE(Merge().RVBubbleSpawnChances, nullptr);

    // Copies with addresses of their own. The lookups below must return these very addresses, so
    // the controller keeps pointers to what it is given and the caller has to keep both objects
    // alive.
    PieceData autumn = *Merge().GetPieceData(MergeType::SeasonalItem);
    PieceData globe = *Merge().GetPieceData(MergeType::SeasonalGen);
    autumn.GroupName = "WINTER";
    Merge().SetSeasonalPieces(autumn, globe);
    EXPECT_EQ(Merge().GetPieceData(MergeType::SeasonalItem), &autumn);
    EXPECT_EQ(Merge().GetPieceData(MergeType::SeasonalGen), &globe);
}

TEST_F(MergeRulesTest, EveryKindGetsACollectionEntryAndKeepsItsProgress) {
    PersistentData::Data().MergeLevels.Clear();
    Levels(MergeType::BoxItem).MaxLevelReached = 4;
    Merge().SetupMergeLevels();
    // One entry per kind, None included. The entry written before the setup is kept and not
    // counted twice.
    EXPECT_EQ(PersistentData::Data().MergeLevels.Size(), 46u);
    EXPECT_EQ(Levels(MergeType::BoxItem).MaxLevelReached, 4);
    EXPECT_TRUE(PersistentData::Data().MergeLevels.Contains(MergeType::None));
}

TEST_F(MergeRulesTest, AFirstMergeIntoALevelMarksItReadyOnceAndSaves) {
    Merge().SetupMergeLevels();
    // A look in the merge-chain view left a seen mark (shown level 2) before the merge.
    Levels(MergeType::CoolerItem).ItemData.push_back({2, false});

    EXPECT_TRUE(Merge().MergeProgressCheck(MergeType::CoolerItem, 1));
    const MergeLevelData& levels = Levels(MergeType::CoolerItem);
    EXPECT_EQ(levels.MaxLevelReached, 1);
    ASSERT_NE(Merge().GetItemData(MergeType::CoolerItem, 1), nullptr);
    EXPECT_TRUE(Merge().GetItemData(MergeType::CoolerItem, 1)->RewardReady);
    EXPECT_FALSE(Merge().GetItemData(MergeType::CoolerItem, 2)->RewardReady);
    // Read from disk straight after the check, so the check itself must have saved.
    EXPECT_EQ(Written().MergeLevels.At(MergeType::CoolerItem).MaxLevelReached, 1);

    // Level 1 is now the highest reached, so reaching it again or merging into level 0 is no
    // progress and adds no entry.
    EXPECT_FALSE(Merge().MergeProgressCheck(MergeType::CoolerItem, 1));
    EXPECT_FALSE(Merge().MergeProgressCheck(MergeType::CoolerItem, 0));
    EXPECT_EQ(levels.ItemData.size(), 2u);

    // Reaching the level of the seen mark makes that mark ready instead of adding one.
    EXPECT_TRUE(Merge().MergeProgressCheck(MergeType::CoolerItem, 2));
    EXPECT_EQ(levels.ItemData.size(), 2u);
    EXPECT_TRUE(Merge().GetItemData(MergeType::CoolerItem, 2)->RewardReady);
    EXPECT_EQ(Merge().GetItemData(MergeType::CoolerItem, 5), nullptr);
}

TEST_F(MergeRulesTest, ALevelIsSeenWhenReachedOrLookedAt) {
    Merge().SetupMergeLevels();
    Levels(MergeType::BoxItem).MaxLevelReached = 2;
    Levels(MergeType::BoxItem).ItemData.push_back({6, false});
    // Shown levels: up to one past the highest reached, and any marked one.
    EXPECT_TRUE(Merge().HasSeenItem(MergeType::BoxItem, 1));
    EXPECT_TRUE(Merge().HasSeenItem(MergeType::BoxItem, 3));
    // A mark counts for its own level alone: 4 is past 2 + 1, and the mark at 6 does not cover it.
    EXPECT_FALSE(Merge().HasSeenItem(MergeType::BoxItem, 4));
    EXPECT_TRUE(Merge().HasSeenItem(MergeType::BoxItem, 6));
}

TEST_F(MergeRulesTest, ARewardedBubbleWaitsUntilItsTimeHasPassed) {
    PlayerData& player = PersistentData::Data();
    struct Case {
        std::string stamp;
        bool allowed;
        bool cleared;
    };
    const DateTime now = NetworkTime::Now();
    // An empty or unreadable stamp means no wait, and the unreadable one is left as it is. A
    // future stamp blocks, and a passed one allows and is cleared. The clearing row stays last
    // because the save is read after the loop.
    const Case cases[] = {
        {"", true, false},
        {"not a time", true, false},
        {now.AddSeconds(120).ToString(), false, false},
        {now.AddSeconds(-5).ToString(), true, true},
    };
    for (const Case& c : cases) {
        player.RVBubbleTimestamp = c.stamp;
        EXPECT_EQ(Merge().CanSpawnSpecialBubble(), c.allowed) << c.stamp;
        EXPECT_EQ(player.RVBubbleTimestamp.empty(), c.stamp.empty() || c.cleared) << c.stamp;
    }
    EXPECT_EQ(Written().RVBubbleTimestamp, "");
}

}  // namespace
}  // namespace nest
