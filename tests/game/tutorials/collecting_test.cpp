// The coin and energy tutorials, played through the driver: a currency piece reaches the board, a
// tap collects it, and the cards that follow are tapped away.
#include <gtest/gtest.h>

#include "foundation/records/merge_type.h"
#include "tutorial_play_test.h"

namespace nest {
namespace {

// Each test first grants a piece of the wrong kind to show that the lesson stays armed, then
// brings the right one from the reward stack to the board and collects it. The balance must rise,
// and the lesson runs on until its cards are tapped away through the catcher. A restart and a
// second piece then show that completion was saved.
class CollectingTutorialTest : public testing::TutorialPlayTest {};

TEST_F(CollectingTutorialTest, CoinsFromATaskArePlacedCollectedAndExplained) {
    PlayOnly({"CoinCollect"});
    std::set<std::string> done;
    for (const char* id : {"baby_1", "baby_2", "baby_3", "baby_4", "baby_5", "baby_6"}) done.insert(id);
    PrepareTask("baby_7", done, {{MergeType::CoolerItem, 3}});
    // A reward of another kind keeps it armed.
    Grant(MergeType::BoxItem, 0);
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "");
    // Clears the box item off the stack, so that the next tap on it brings the coins from the
    // task.
    Run("tap RewardButton");
    Run("wait 1");

    Run("tap Complete_baby_7");
    Run("wait 2");
    ASSERT_EQ(Tutorial(), "CoinCollect");
    EXPECT_TRUE(Pointers().empty()) << "the card alone sends the player to the stack";
    EXPECT_TRUE(Shows("Coins from the task! Tap the gift stack to put them on the board."));
    Run("tap RewardButton");
    Run("wait 1");
    const std::string coins = TileOf(MergeType::Coins);
    ASSERT_NE(coins, "");
    ExpectPointerAt(coins);

    // Coin pieces pay into the balance the driver calls stars. The test asks only for a rise, so
    // it does not depend on the amount.
    const int stars = Balance("stars");
    Run("tap " + coins);
    Run("wait 2");
    EXPECT_EQ(Count(MergeType::Coins), 0);
    EXPECT_GT(Balance("stars"), stars);
    EXPECT_TRUE(Pointers().empty());
    ASSERT_TRUE(HasTarget("TutorialCatcher"));
    EXPECT_EQ(Tutorial(), "CoinCollect");
    Run("tap TutorialCatcher");
    Run("wait 0.5");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_FALSE(HasTarget("TutorialCatcher"));
    EXPECT_TRUE(SavedComplete("CoinCollect"));

    Start();
    // Receiving coins is enough to trigger this lesson, so the stack needs no tap here; the energy
    // test below taps it as well, to put its piece on the board.
    Grant(MergeType::Coins, 0);
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "") << "no replay after a restart";
}

TEST_F(CollectingTutorialTest, TheFirstEnergyPieceIsPointedAtAndAnyEnergyChangeGoesOn) {
    PlayOnly({"EnergyCollect"});
    Start();
    // A piece of another kind keeps it armed.
    Grant(MergeType::CoolerItem, 0);
    Run("tap RewardButton");
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "");

    Grant(MergeType::Energy, 0);
    Run("tap RewardButton");
    Run("wait 1");
    ASSERT_EQ(Tutorial(), "EnergyCollect");
    const std::string energy = TileOf(MergeType::Energy);
    ASSERT_NE(energy, "");
    ExpectPointerAt(energy);
    // With no catcher up, a tap elsewhere cannot pass this step.
    EXPECT_FALSE(HasTarget("TutorialCatcher"));

    const int before = Balance("energy");
    Run("tap " + energy);
    Run("wait 2");
    EXPECT_GT(Balance("energy"), before);
    EXPECT_TRUE(Pointers().empty());
    // The lesson's name is checked before each tap, so one that ended after its first card would
    // fail at card 1, and the message prints that index.
    for (int card = 0; card < 2; ++card) {
        EXPECT_EQ(Tutorial(), "EnergyCollect") << card;
        ASSERT_TRUE(HasTarget("TutorialCatcher")) << card;
        Run("tap TutorialCatcher");
        Run("wait 0.5");
    }
    EXPECT_EQ(Tutorial(), "");
    EXPECT_TRUE(SavedComplete("EnergyCollect"));

    Start();
    Grant(MergeType::Energy, 0);
    Run("tap RewardButton");
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "") << "no replay after a restart";
}

}  // namespace
}  // namespace nest
