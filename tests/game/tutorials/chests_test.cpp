// The chest tutorials, played through the driver: a chest from a task reward is sent from the
// reward stack onto the board and opened, input held to the one step's target meanwhile.
#include <gtest/gtest.h>

#include "board/chests/treasure_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "economy/rewards/reward_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/save_piece_data.h"
#include "online/ads/ad_mgr.h"
#include "tutorial_play_test.h"

namespace nest {
namespace {

// Each test names one lesson in PlayOnly, gets a chest through a finished task or Grant, and reads
// the lesson's state back from the driver after a wait. Control passes from the reward stack to
// the chest's tile and, for the timed chest, on to the open button. PlayOnly comes before Start or
// PrepareTask, and a later Start in the same test acts as a restart, so what follows it rests on
// saved progress. The tests also cover a player who is at home when the chest arrives, and a
// lesson held back by an interstitial.
class ChestTutorialTest : public testing::TutorialPlayTest {};

TEST_F(ChestTutorialTest, TheWelcomeChestFromATaskGoesOnTheBoardAndOpensWithATap) {
    PlayOnly({"UnlockedChest"});
    PrepareTask("baby_4", {"baby_1", "baby_2", "baby_3"},
                {{MergeType::CoolerItem, 2}, {MergeType::BoxItem, 0}, {MergeType::BoxItem, 0}});
    // A chest of another tag keeps the trigger armed.
    Grant(MergeType::TreasureTutorial, 0, "tut_9");
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "");

    Run("tap Complete_baby_4");
    Run("wait 2");
    ASSERT_EQ(Tutorial(), "UnlockedChest");
    ExpectPointerAt("RewardButton");
    EXPECT_TRUE(Shows("A present for finishing a task! Tap the gift stack to put it on the board."));
    // Only the stack takes a tap: the generator does nothing.
    const int pieces = static_cast<int>(Board::Instance().AllPieces.size());
    // Two taps, because a first tap may only select the generator; the piece count must hold even
    // after the second, which would otherwise produce.
    Run("tap " + TileOf(MergeType::CoolerGen));
    Run("tap " + TileOf(MergeType::CoolerGen));
    EXPECT_EQ(static_cast<int>(Board::Instance().AllPieces.size()), pieces);

    Run("tap RewardButton");
    Run("wait 1");
    // TileOf looks up by type alone and could not tell this chest from the tut_9 one received
    // earlier. One tap on the stack has put out only one of them.
    const std::string chest = TileOf(MergeType::TreasureTutorial);
    ASSERT_NE(chest, "");
    ExpectPointerAt(chest);
    EXPECT_EQ(Tutorial(), "UnlockedChest");

    Run("tap " + chest);
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_TRUE(Pointers().empty());
    EXPECT_EQ(Count(MergeType::Coins), 1) << "the chest's first item";
    EXPECT_TRUE(SavedComplete("UnlockedChest"));

    // Another tut_1 chest after a restart plays nothing.
    Start();
    // The same kind of chest that played the lesson above, so silence here comes from the saved
    // completion and not from a tag that fails to match.
    Grant(MergeType::TreasureTutorial, 0, "tut_1");
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "");
}

TEST_F(ChestTutorialTest, AWelcomeChestLandingAfterThePlayerWentHomeWaitsForTheBoard) {
    PlayOnly({"UnlockedChest"});
    PrepareTask("baby_4", {"baby_1", "baby_2", "baby_3"},
                {{MergeType::CoolerItem, 2}, {MergeType::BoxItem, 0}, {MergeType::BoxItem, 0}});
    Run("tap Complete_baby_4");
    // No wait after completing the task: the player must be leaving while the reward is still on
    // its way, or the lesson could begin on the board.
    Run("tap ToHomeButton");
    Run("wait 3");
    EXPECT_EQ(Tutorial(), "");
    ASSERT_TRUE(HasTarget("ToBoardButton")) << "the way back stays open";
    Run("tap ToBoardButton");
    Run("wait 2");
    EXPECT_EQ(Tutorial(), "UnlockedChest");
    ExpectPointerAt("RewardButton");
}

TEST_F(ChestTutorialTest, AChestTutorialPausingBeforeItsBeginWaitsAgainForAPlayerWhoWentHome) {
    PlayOnly({"LockedChest"});
    Start();
    Grant(MergeType::TreasureTutorial, 0, "tut_2");
    // Kept short so that the player leaves after the chest has been received but before the lesson
    // begins. A longer wait could let it begin on the board, and this case would go untested.
    Run("wait 0.2");
    Run("tap ToHomeButton");
    Run("wait 2");
    EXPECT_EQ(Tutorial(), "");
    ASSERT_TRUE(HasTarget("ToBoardButton")) << "the way back stays open";
    Run("tap ToBoardButton");
    Run("wait 2");
    EXPECT_EQ(Tutorial(), "LockedChest");
}

TEST_F(ChestTutorialTest, TheTimedChestWaitsForTheBoardComesOutFirstAndItsUnlockIsFree) {
    PlayOnly({"LockedChest"});
    Start();
    Run("tap ToHomeButton");
    Run("wait 2");
    // Received at home, with another reward stacked on top of it.
    Grant(MergeType::TreasureTutorial, 0, "tut_2");
    Grant(MergeType::CoolerItem, 1);
    Run("wait 2");
    EXPECT_EQ(Tutorial(), "");

    Run("tap ToBoardButton");
    Run("wait 3");
    ASSERT_EQ(Tutorial(), "LockedChest");
    ExpectPointerAt("RewardButton");
    Run("tap RewardButton");
    Run("wait 1");
    // One tap brought out the chest although the cooler item was stacked after it. The cooler item
    // being the current reward shows that the lesson's chest went ahead of it.
    EXPECT_EQ(RewardController::Instance().GetCurrentReward()->Type, MergeType::CoolerItem);
    const std::string chest = TileOf(MergeType::TreasureTutorial);
    ASSERT_NE(chest, "");
    ExpectPointerAt(chest);

    Run("tap " + chest);
    Run("wait 0.5");
    ExpectPointerAt("OpenButton");
    // Read before the first press, so the equality below covers both starting the unlock and
    // ending it.
    const int gems = Balance("gems");
    Run("tap OpenButton");  // starts the timed unlock
    Run("wait 0.5");
    EXPECT_EQ(Tutorial(), "LockedChest");
    ExpectPointerAt("OpenButton");
    Run("tap OpenButton");  // the same button, free, ends it
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_EQ(Balance("gems"), gems);
    const JsonValue look = Run("look");
    for (const JsonValue& piece : look.Find("board")->Items()) {
        if (*piece.Find("type")->GetString() == MergeTypeName(MergeType::TreasureTutorial)) {
            EXPECT_EQ(*piece.Find("lock")->GetString(), "None");
        }
    }
    EXPECT_TRUE(SavedComplete("LockedChest"));

    // The next timed chest's skip costs gems again.
    Grant(MergeType::TreasureWoodenChest, 0);
    // The cooler item is still on the stack, but the chest granted last comes out first, so one
    // tap is enough.
    Run("tap RewardButton");
    Run("wait 1");
    Run("tap " + TileOf(MergeType::TreasureWoodenChest));
    Run("tap OpenButton");
    Run("wait 0.5");
    // Checked before the label: a missing "Free" would prove nothing unless a timed unlock were
    // really running, and on this chest.
    const TreasurePiece* unlocking = MergePieceController::Instance().TreasureUnlock.Get();
    ASSERT_NE(unlocking, nullptr);
    EXPECT_EQ(unlocking->Data->Type, MergeType::TreasureWoodenChest);
    EXPECT_FALSE(Shows("Free"));
}

TEST_F(ChestTutorialTest, TheWoodenChestTriggersOnlyOnTheBoardScreenAndEndsSelected) {
    PlayOnly({"MergeChest"});
    Start();
    Run("tap ToHomeButton");
    Run("wait 2");
    // Unlike LockedChest, which waits for the board when its chest arrives at home, this lesson
    // lets such a chest pass and needs a new one.
    Grant(MergeType::TreasureWoodenChest, 0);
    Run("tap ToBoardButton");
    Run("wait 3");
    EXPECT_EQ(Tutorial(), "") << "received with the board screen closed";
    // Another kind on the board keeps it armed.
    Grant(MergeType::TreasureJar, 0);
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "");

    Grant(MergeType::TreasureWoodenChest, 0);
    Run("wait 1");
    ASSERT_EQ(Tutorial(), "MergeChest");
    ExpectPointerAt("RewardButton");
    EXPECT_FALSE(HasTarget("TutorialCatcher"));
    Run("tap RewardButton");
    Run("wait 1");
    const std::string chest = TileOf(MergeType::TreasureWoodenChest);
    ASSERT_NE(chest, "");
    ExpectPointerAt(chest);
    ASSERT_TRUE(HasTarget("TutorialCatcher"));

    Run("tap TutorialCatcher");
    Run("wait 0.5");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_TRUE(Pointers().empty());
    const BackgroundTile* selected = Board::Instance().CurrentSelected.Get();
    ASSERT_NE(selected, nullptr);
    // Builds the driver's tile name from the selection: row 1, column 2 gives "tile:1,2". Equality
    // with the chest's tile shows that the tap on the catcher left the chest selected.
    EXPECT_EQ("tile:" + std::to_string(selected->Row) + "," + std::to_string(selected->Column), chest);

    Start();
    Grant(MergeType::TreasureWoodenChest, 0);
    Run("wait 2");
    EXPECT_EQ(Tutorial(), "") << "no replay after a restart";
}

// One ad state and the outcome expected from it. The first two fields are written to the
// persistent data before the chest is granted; waits says whether the lesson must hold until an
// interstitial is dismissed.
struct AdvertCase {
    int intersWatched;
    bool removeAds;
    bool waits;
};

class MergeChestAdvertTest : public testing::TutorialPlayTest,
                             public ::testing::WithParamInterface<AdvertCase> {};

// A waiting case reads "" after the grant and MergeChest after the dismissal. In the other cases
// the lesson is already playing, and the dismissal must leave it running.
TEST_P(MergeChestAdvertTest, OnlyThePlayersFirstInterstitialIsWaitedFor) {
    const AdvertCase& c = GetParam();
    PlayOnly({"MergeChest"});
    Start();
    ASSERT_NE(AdMgr::Registered(), nullptr);
    PersistentData::CumulativeCount().IntersWatched = c.intersWatched;
    PersistentData::Data().RemoveAds = c.removeAds;
    AdMgr::Registered()->NextInterAdTime = 0;
    Grant(MergeType::TreasureWoodenChest, 0);
    Run("wait 2");
    EXPECT_EQ(Tutorial(), c.waits ? "" : "MergeChest");
    // OnInterDismissed returns a callback and the second pair of parentheses calls it, so the test
    // reports a closed ad without showing one.
    AdMgr::OnInterDismissed()();
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "MergeChest");
}

// Only a count of 1 with ads enabled waits. Counts 0 and 2 bound it on both sides, and the last
// case repeats 1 with RemoveAds set to show that this alone lifts the wait.
INSTANTIATE_TEST_SUITE_P(Counts, MergeChestAdvertTest,
                         ::testing::Values(AdvertCase{1, false, true}, AdvertCase{0, false, false},
                                           AdvertCase{2, false, false}, AdvertCase{1, true, false}));

}  // namespace
}  // namespace nest
