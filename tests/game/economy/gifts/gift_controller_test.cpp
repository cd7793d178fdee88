// Gift cards: one press grants the first gift and the rest follow; the queue survives a restart.
#include <gtest/gtest.h>

#include "../economy_test.h"
#include "economy/gifts/gift_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace nest::testing {
namespace {

class GiftControllerTest : public EconomyTest {
protected:
    GiftController& Gifts() {
        if (!GiftController::Registered())
            LoadScene(2, [](Scene& scene) {
                scene.CreateObject("Rewards").AddComponent<RewardController>();
                scene.CreateObject("Gifts").AddComponent<GiftController>();
            });
        return GiftController::Instance();
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    const std::vector<GiftData> kPurchase{{MergeType::Gems, 0, 500, "untagged"},
                                          {MergeType::CoolerGen, 1, 2, "untagged"}};
};

TEST_F(GiftControllerTest, OnePressGrantsTheFirstAtOnceAndTheNextAfterASecondAndAHalf) {
    const int gems = CurrencyManager::Gems();
    Gifts().EnqueueGifts("IAP", kPurchase);
    ASSERT_EQ(Gifts().Queue().size(), 2u);
    Gifts().OnCollectButtonPressed();
    // Without a top bar nothing flies, so the landing's grant comes at once.
    EXPECT_EQ(CurrencyManager::Gems(), gems + 500);
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), 0);
    Run(1.0);
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), 0);
    Run(0.25);  // 0.5 s wait and 0.65 s on the card
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), 2);
    EXPECT_TRUE(Gifts().Queue().empty());
    Run(1.0);
    EXPECT_FALSE(Gifts().IsCollecting());
    EXPECT_TRUE(MainOnDisk().Owed.empty());
}

TEST_F(GiftControllerTest, ACollectDoesNothingWhileOneRunsOrWithNoGifts) {
    Gifts().OnCollectButtonPressed();  // empty queue
    EXPECT_FALSE(Gifts().IsCollecting());
    Gifts().EnqueueGifts("IAP", {{MergeType::BoxItem, 0, 1, "untagged"},
                                 {MergeType::CoolerItem, 0, 1, "untagged"},
                                 {MergeType::PresentItem, 0, 1, "untagged"}});
    Gifts().OnCollectButtonPressed();
    Gifts().OnCollectButtonPressed();
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), 1);
    EXPECT_EQ(Gifts().Queue().size(), 2u);
    Run(4);
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), 3);
}

TEST_F(GiftControllerTest, GiftsNotYetCreditedComeBackWithTheirSourceAfterARestart) {
    Gifts().EnqueueGifts("trust fund", kPurchase);
    ASSERT_EQ(MainOnDisk().Owed.Gifts.size(), 2u);
    RestartGame();
    ASSERT_EQ(Gifts().Queue().size(), 2u);
    EXPECT_EQ(Gifts().Queue()[0].giftCount, 500);
    EXPECT_EQ(PersistentData::Data().Owed.Gifts[0].Source, "trust fund");
    // A piece gift is written piece by piece: the stacked pieces and the rest of the queue together.
    Gifts().OnCollectButtonPressed();
    Run(1.2);
    RestartGame();
    EXPECT_TRUE(Gifts().Queue().empty());
    EXPECT_EQ(PersistentData::Data().SavePieceData.size(), 2u);
}

TEST_F(GiftControllerTest, CountTextShowsOnlyAboveOne) {
    EXPECT_EQ(GiftController::CountText(1), "");
    EXPECT_EQ(GiftController::CountText(3), "x 3");
}

}  // namespace
}  // namespace nest::testing
