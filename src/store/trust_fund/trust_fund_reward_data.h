#pragma once

#include <string>
#include <vector>

#include "store/purchasing/iap_data.h"

namespace nest {

enum class TrustFundType { Regular = 0, Mega = 1 };

/// The product of one trust-fund plan: a first grant, then a daily claim for `MaxDays` days.
class TrustFundRewardData : public IAPData {
public:
    TrustFundType Type = TrustFundType::Regular;
    /// The plan's name, a text key; also sent to analytics.
    std::string TrustFundName;
    int MaxDays = 0;
    /// Added to the first claim.
    int InstantGemReward = 0;
    int DailyGemReward = 0;
    int DailyEnergyReward = 0;
    /// At least one.
    std::vector<IAPReward> DailyItemRewards;

    /// The base grant, then the plan switched on: its first claim is ready at once.
    void GivePurchase() override;
    /// Switches the plan of `Type` on in the main save.
    void ActivateTrustFund();

    NEST_RECORD(Id, ConsumeType, UseGiftController, Sprite, Price, Energy, InfiniteEnergy, Gems,
                EventCurrency, RemoveAds, GiveFastEnergy, piggyBank, piggyBankBonus, piggyBankLastChance,
                Rewards, Jackpot, SaleTag, Type, TrustFundName, MaxDays, InstantGemReward, DailyGemReward,
                DailyEnergyReward, DailyItemRewards)
};

}  // namespace nest
