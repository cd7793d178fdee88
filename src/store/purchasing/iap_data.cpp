/*
 * Turns one bought product into goods by reading the record's fields and calling the system that
 * holds each kind. The piggy bank and ad flags act first; gems, energy and pieces then go either
 * into the gift queue or straight to the wallets. Infinite energy, the energy sale status, the
 * save and the closing of the shop follow on both paths. Nothing here checks for a repeat, so the
 * caller must run it once per transaction.
 */
#include "store/purchasing/iap_data.h"

#include <algorithm>

#include "economy/energy/energy_manager.h"
#include "economy/gifts/gift_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/top_bar/ui_view_top.h"
#include "economy/wallets/currency_manager.h"
#include "engine/ui/rect_transform.h"
#include "foundation/persistence/persistent_data.h"
#include "online/ads/ad_mgr.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {
constexpr const char* kGiftSource = "IAP";
constexpr const char* kGiftTag = "untagged";
constexpr const char* kFlashEnergyStarter = "cc.varnel.nestgrove.flashenergy00";
constexpr const char* kFlashEnergySuper = "cc.varnel.nestgrove.flashenergy02";
constexpr int kMaxFlyingGems = 10;
constexpr float kGemFlight = 0.2f;

/// Where the gems take off: the shop's centre, or the screen's when no shop is built.
glm::vec3 ShopPoint() {
    if (UIViewShop* shop = UIViewShop::Instance())
        if (auto* rect = shop->GetObject().GetComponent<RectTransform>())
            return glm::vec3(rect->CanvasCenter(), 0);
    return glm::vec3(0);
}
}  // namespace

void IAPData::GivePurchase() {
    if (PiggyBankController* bank = PiggyBankController::Registered()) {
        if (piggyBank) bank->OnPurchaseFinished();
        if (piggyBankBonus) bank->OnBonusOfferPurchaseFinished();
        if (piggyBankLastChance) bank->OnLastChanceOfferPurchaseFinished();
    }
    if (RemoveAds) AdMgr::IAPRemoveAds();
    // TODO(events): the event board's and the seasonal event's faster refill for `GiveFastEnergy`.

    if (UseGiftController) {
        GiftController& gifts = GiftController::Instance();
        if (Jackpot) {
            // The jackpot header shows once a run for a record.
            gifts.jackpotTrigger = true;
            Jackpot = false;
        }
        // The amount travels as the count of a single gift: 500 gems queue one gift of level 0
        // with count 500, not 500 gifts.
        const auto queue = [&gifts](MergeType type, int level, int count) {
            gifts.EnqueueGifts(kGiftSource, {GiftData(type, level, count, kGiftTag)});
        };
        if (Gems > 0) queue(MergeType::Gems, 0, Gems);
        if (Energy > 0) queue(MergeType::Energy, 0, Energy);
        if (EventCurrency > 0) queue(MergeType::Coins, 0, EventCurrency);
        for (const IAPReward& reward : Rewards) queue(reward.RewardType, reward.RewardLevel, reward.Count);
    } else {
        EnergyManager::Give(Energy);
        CurrencyManager::GiveGems(Gems, Id, "");
        // One piece a reward on this path, whatever its count.
        for (const IAPReward& reward : Rewards)
            RewardController::Instance().GiveReward(reward.RewardType, reward.RewardLevel, "", "");
        // The flight is only a show, as the wallets were filled above. Clamping flies 10 gems for
        // 500, and still one for a bundle with energy alone, whose 0 would fly none.
        if (Gems > 0 || Energy > 0)
            UIViewTop::ExplodeCurrency(ShopPoint(), std::clamp(Gems, 1, kMaxFlyingGems), MergeType::Gems,
                                       kGemFlight);
    }

    if (InfiniteEnergy > 0) EnergyManager::SetupInfiniteTimestamp(InfiniteEnergy);
    EnergySaveData& energy = PersistentData::Data().EnergyData;
    if (Id == kFlashEnergyStarter) energy.EnergySalesPurchased = EnergySaleStatus::StarterPurchased;
    if (Id == kFlashEnergySuper) energy.EnergySalesPurchased = EnergySaleStatus::SuperPurchased;

    // Comes after the changes above so that one write takes in the sale status and the transaction
    // id that PurchaseManager::GivePurchase adds before calling.
    PersistentData::Save(false, false);
    UIViewShop::Close();
}

}  // namespace nest
