#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "store/trust_fund/trust_fund_reward_data.h"

namespace nest {

class Button;
class IAPGemInfo;
class IAPEnergyInfo;
class IAPItemInfo;
class Object;
class Text;
class TimeTracker;

/// One plan's card in the purchase window: what the plan pays over its whole length and its price,
/// or, once enrolled, the days left and the way to the next claim.
class TrustFundOfferUI : public Component {
public:
    static constexpr const char* kInstantFormat = "+{0}";
    static constexpr const char* kAmountFormat = "x{0}";
    static constexpr const char* kMaxDaysFormat = "{0} days login rewards";
    static constexpr const char* kDaysRemainingFormat = "{0} days remaining";
    static constexpr const char* kCollectInPrefix = "COLLECT IN \n";

    TrustFundType Type = TrustFundType::Regular;
    Handle<Text> NameText;
    Handle<Text> InstantGemAmount;
    Handle<IAPGemInfo> DailyGemAmount;
    Handle<IAPEnergyInfo> DailyEnergyAmount;
    Handle<Text> MaxDayLoginText;
    Handle<IAPItemInfo> Reward1;
    Handle<IAPItemInfo> Reward2;
    Handle<Text> Reward1AmountText;
    Handle<Text> Reward2AmountText;
    Handle<Button> PurchaseButton;
    Handle<Text> CostText;
    Handle<Object> RewardsPanel;
    Handle<Object> EnrolledPanel;
    Handle<Text> DaysRemainingText;
    Handle<Object> CollectIn;  // the countdown's plate
    Handle<Text> CollectInText;
    Handle<Button> CollectButton;

    void Refresh();
    /// Closes the screen and opens the collect window for this plan.
    void ShowCollectWindow();
    void OnTimerExpired();
    void DisplayTime(double seconds);

protected:
    void Start() override;
    void Update() override;

private:
    static Routine<> RefreshAfterFirstFrame(Handle<TrustFundOfferUI> self);

    /// Taken from the controller on the first refresh, once the A/B group is applied, and kept.
    std::shared_ptr<TrustFundRewardData> _data;
    /// The controller's claim tracker of this plan while waiting; it belongs to the controller.
    TimeTracker* _timeTracker = nullptr;
    Handle<TrustFundOfferUI> self_;
};

}  // namespace nest
