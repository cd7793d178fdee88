#include "store/trust_fund/trust_fund_reward_data.h"

#include "engine/data/log.h"
#include "foundation/persistence/persistent_data.h"
#include "store/trust_fund/trust_fund_controller.h"

namespace nest {

void TrustFundRewardData::GivePurchase() {
    IAPData::GivePurchase();
    LogInfo("Giving Trust Fund");
    ActivateTrustFund();
}

void TrustFundRewardData::ActivateTrustFund() {
    // DaysClaimed is left alone: it is 0 for a new plan and for one that has ended.
    TrustFundSaveData& plan = TrustFundController::SaveOf(Type);
    plan.Activated = true;
    plan.CanClaim = true;
    PersistentData::Save(false, false);
}

}  // namespace nest
