#include "store/purchasing/iap_data.h"

#include "economy/energy/energy_manager.h"
#include "economy/rewards/reward_controller.h"
#include "economy/wallets/currency_manager.h"
#include "foundation/persistence/persistent_data.h"
#include "online/ads/ad_mgr.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

// TODO(store): the gift path, the jackpot, infinite and fast energy, the flash-sale marks and the
// flying gems; for now the direct path's wallets and pieces only.
void IAPData::GivePurchase() {
    if (PiggyBankController* bank = PiggyBankController::Registered()) {
        if (piggyBank) bank->OnPurchaseFinished();
        if (piggyBankBonus) bank->OnBonusOfferPurchaseFinished();
        if (piggyBankLastChance) bank->OnLastChanceOfferPurchaseFinished();
    }
    if (RemoveAds) AdMgr::IAPRemoveAds();
    EnergyManager::Give(Energy);
    CurrencyManager::GiveGems(Gems, Id, "");
    for (const IAPReward& reward : Rewards)
        RewardController::Instance().GiveReward(reward.RewardType, reward.RewardLevel, "", "");
    PersistentData::Save(false, false);
    UIViewShop::Close();
}

}  // namespace nest
