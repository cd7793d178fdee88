/*
 * Shows one claim of a plan and pays it on a button press. Setup fills the window from the plan
 * and the saved claim count and arms the button; Collect pays through the controller, then goes on
 * to the other plan's claim, the purchase window, or a collected state on this window. Setup has
 * to run first, because it leaves the plan and the last-claim flag in the members that Collect
 * reads.
 */
#include "store/trust_fund/trust_fund_collect_window.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/scene_controller.h"
#include "store/shop/amount_widgets.h"
#include "store/trust_fund/trust_fund_controller.h"
#include "store/trust_fund/trust_fund_purchase_window.h"
#include "store/trust_fund/ui_view_trust_fund.h"

namespace nest {

namespace {

/// The blink runs on a host that outlives the screen's windows being switched.
void Blink(Component& host) {
    host.StartRoutine(TrustFundCollectWindow::DelayReOpen());
}

void BlinkOnScene(Component& fallback) {
    if (SceneController* scenes = SceneController::Registered())
        Blink(*scenes);
    else
        Blink(fallback);
}

}  // namespace

void TrustFundCollectWindow::Start() {
    if (OtherPlanButton) OtherPlanButton->OnClick.Add(*this, [this] { OnClickOtherPlan(); });
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { UIViewTrustFund::Close(); });
}

void TrustFundCollectWindow::Setup(std::shared_ptr<TrustFundRewardData> plan) {
    if (!plan) return;
    UIViewTrustFund* view = UIViewTrustFund::Instance();
    if (view && view->PurchaseWindow) view->PurchaseWindow->GetObject().SetActive(false);
    UIViewTrustFund::Open();
    GetObject().SetActive(true);
    _data = std::move(plan);
    const TrustFundRewardData& data = *_data;

    if (NameText) NameText->text = Strings::Get(data.TrustFundName);
    if (Icon1) Icon1->SetActive(data.Type == TrustFundType::Regular);
    if (Icon2) Icon2->SetActive(data.Type == TrustFundType::Mega);

    // Read before the claim is booked, so 0 means the first claim: a plan with 20 daily and 200
    // instant gems shows 220 now and 20 on later days. GiveRewards uses the same sum, and the two
    // must stay equal.
    const int days = TrustFundController::SaveOf(data.Type).DaysClaimed;
    // The first claim brings the one-time gems as well.
    const int gems = data.DailyGemReward + (days <= 0 ? data.InstantGemReward : 0);
    if (DailyGemAmount) DailyGemAmount->Setup(gems);
    if (DailyEnergyAmount) DailyEnergyAmount->Setup(data.DailyEnergyReward, 0);
    // An empty list would throw here; the controller rejects such plans as it loads them.
    const IAPReward& first = data.DailyItemRewards.at(0);
    if (Reward1) Reward1->Setup(first.RewardType, first.RewardLevel, first.Count);
    if (Reward2) {
        Reward2->GetObject().SetActive(data.DailyItemRewards.size() >= 2);
        if (data.DailyItemRewards.size() >= 2) {
            const IAPReward& second = data.DailyItemRewards[1];
            Reward2->Setup(second.RewardType, second.RewardLevel, second.Count);
        }
    }

    // The extra 1 is the claim on screen. With MaxDays 30, 5 days claimed leaves 24, and 29
    // claimed leaves 0, which marks this claim as the last.
    const int left = data.MaxDays - days - 1;
    _expired = left <= 0;
    if (DaysRemainingText)
        DaysRemainingText->text =
            _expired ? std::string(kNoDaysRemaining) : fmt::format(fmt::runtime(kDaysRemainingFormat), left);

    if (CloseButton) CloseButton->GetObject().SetActive(false);
    if (CollectedScrim) CollectedScrim->SetActive(false);
    if (CollectButton) {
        CollectButton->GetObject().SetActive(true);
        // Setup runs again for later claims, so the old handler goes first; two handlers would pay
        // twice on one press.
        CollectButton->OnClick.Clear();
        CollectButton->OnClick.Add(*this, [this] { Collect(); });
    }
    if (OtherPlanButton) OtherPlanButton->GetObject().SetActive(false);
}

void TrustFundCollectWindow::Collect() {
    if (!_data) return;
    // This copy keeps the plan alive even if a Setup reached from here replaces the member.
    const std::shared_ptr<TrustFundRewardData> data = _data;
    TrustFundController& controller = TrustFundController::Instance();
    controller.GiveRewards(*data);

    // A claim of one plan leads on to the other's, when that one waits too.
    const TrustFundType other =
        data->Type == TrustFundType::Mega ? TrustFundType::Regular : TrustFundType::Mega;
    // Looked at after GiveRewards, which re-arms both trackers and may thereby have made the other
    // plan claimable.
    const TrustFundSaveData& otherPlan = TrustFundController::SaveOf(other);
    if (otherPlan.Activated) {
        UIViewTrustFund::Close();
        if (otherPlan.CanClaim) {
            Setup(controller.GetData(other));
            Blink(*this);
        }
        return;
    }
    // The flag dates from Setup. The save can no longer tell, since booking the last claim puts
    // DaysClaimed back to 0.
    if (_expired) {
        UIViewTrustFund::Close();
        if (UIViewTrustFund* view = UIViewTrustFund::Instance()) view->ShowPurchaseWindow();
        BlinkOnScene(*this);
        return;
    }
    BlinkOnScene(*this);
    if (CloseButton) CloseButton->GetObject().SetActive(true);
    if (CollectButton) CollectButton->GetObject().SetActive(false);
    if (CollectedScrim) CollectedScrim->SetActive(true);
    if (OtherPlanButton) OtherPlanButton->GetObject().SetActive(true);
}

void TrustFundCollectWindow::OnClickOtherPlan() {
    UIViewTrustFund::Close();
    if (UIViewTrustFund* view = UIViewTrustFund::Instance()) view->ShowPurchaseWindow();
}

Routine<> TrustFundCollectWindow::DelayReOpen() {
    if (Canvas* canvas = UIViewTrustFund::Canvas()) canvas->SetEnabled(false);
    co_await Seconds(kBlinkSeconds);
    // The canvas is fetched again because the first pointer may not have outlived the wait.
    if (Canvas* canvas = UIViewTrustFund::Canvas()) canvas->SetEnabled(true);
}

}  // namespace nest
