#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "store/trust_fund/trust_fund_reward_data.h"

namespace nest {

class Button;
class IAPEnergyInfo;
class IAPGemInfo;
class IAPItemInfo;
class Object;
class Text;

/// The collect window: what one daily claim of a plan pays, and the button that pays it.
class TrustFundCollectWindow : public Component {
public:
    static constexpr const char* kDaysRemainingFormat = "{0} days remaining";
    static constexpr const char* kNoDaysRemaining = "No more days remaining!";
    /// How long the screen steps aside so the gift pop-up shows.
    static constexpr double kBlinkSeconds = 0.5;

    Handle<Object> Icon1;  // the regular plan's picture
    Handle<Object> Icon2;  // the mega plan's picture
    Handle<Text> NameText;
    Handle<IAPGemInfo> DailyGemAmount;
    Handle<IAPEnergyInfo> DailyEnergyAmount;
    Handle<IAPItemInfo> Reward1;
    Handle<IAPItemInfo> Reward2;
    Handle<Text> DaysRemainingText;
    Handle<Button> CloseButton;
    Handle<Button> CollectButton;
    Handle<Button> OtherPlanButton;
    /// Shown over the contents once the claim is paid.
    Handle<Object> CollectedScrim;

    /// Opens the screen on this window for one claim of `plan`.
    void Setup(std::shared_ptr<TrustFundRewardData> plan);
    void Collect();
    void OnClickOtherPlan();
    /// The plan shown; null before the first setup.
    const std::shared_ptr<TrustFundRewardData>& Data() const { return _data; }

    /// Hides the screen for a moment, so the gift pop-up is seen, then shows it again.
    static Routine<> DelayReOpen();

protected:
    void Start() override;

private:
    /// This claim is the plan's last.
    bool _expired = false;
    std::shared_ptr<TrustFundRewardData> _data;
};

}  // namespace nest
