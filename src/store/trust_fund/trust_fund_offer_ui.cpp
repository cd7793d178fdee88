/*
 * Fills the panel of one plan. Refresh shows one of two faces: for an enrolled plan the days left
 * with a countdown or a collect button, otherwise the totals, the price and the purchase button.
 * The countdown reads a tracker that the controller owns; this class keeps a bare pointer to it,
 * so Update compares it with the controller's current one before use, and expiry clears it. The
 * collect button hands the plan to the collect window.
 */
#include "store/trust_fund/trust_fund_offer_ui.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/timing/time_tracker.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/amount_widgets.h"
#include "store/trust_fund/trust_fund_collect_window.h"
#include "store/trust_fund/trust_fund_controller.h"
#include "store/trust_fund/ui_view_trust_fund.h"

namespace nest {

namespace {

void SetText(const Handle<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void SetActive(const Handle<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void TrustFundOfferUI::Start() {
    self_ = Handle<TrustFundOfferUI>(this);
    StartRoutine(RefreshAfterFirstFrame(self_));
}

// Waiting for the end of the frame gives the controller's Start a chance to choose the group's
// plans first, as Refresh keeps the first plan it gets.
Routine<> TrustFundOfferUI::RefreshAfterFirstFrame(Handle<TrustFundOfferUI> self) {
    co_await EndOfFrame();
    if (self) self->Refresh();
}

void TrustFundOfferUI::Refresh() {
    TrustFundController& controller = TrustFundController::Instance();
    if (!_data) _data = controller.GetData(Type);
    if (!_data) return;
    const TrustFundRewardData& data = *_data;
    SetText(NameText, Strings::Get(data.TrustFundName));

    const TrustFundSaveData& plan = TrustFundController::SaveOf(Type);
    SetActive(EnrolledPanel, plan.Activated);
    SetActive(RewardsPanel, !plan.Activated);
    if (plan.Activated) {
        // Counts the claims not yet made, including one that is ready: 30 days with 5 claimed
        // shows 25, where the collect window for that same claim shows 24.
        SetText(DaysRemainingText,
                fmt::format(fmt::runtime(kDaysRemainingFormat), data.MaxDays - plan.DaysClaimed));
        if (CollectButton) {
            CollectButton->OnClick.Clear();
            CollectButton->OnClick.Add(*this, [this] { ShowCollectWindow(); });
        }
        TimeTracker* tracker = plan.CanClaim ? nullptr : controller.GetTimeTracker(Type);
        // Subscribes once per tracker, so a repeated Refresh with the same one adds no second
        // handler.
        if (tracker && tracker != _timeTracker) {
            _timeTracker = tracker;
            tracker->OnTimeExpired.Add(*this, [this](int) { OnTimerExpired(); });
        } else if (!tracker) {
            _timeTracker = nullptr;
        }
        SetActive(CollectIn, !plan.CanClaim);
        if (CollectButton) CollectButton->GetObject().SetActive(plan.CanClaim);
        if (_timeTracker) DisplayTime(_timeTracker->SecondsToNext());
        return;
    }

    _timeTracker = nullptr;
    SetText(InstantGemAmount, fmt::format(fmt::runtime(kInstantFormat), data.InstantGemReward));
    // The offer shows totals for the whole plan: 20 gems a day over 30 days gives 600. The item
    // widgets below get the count of a single day, and their amount texts the total.
    if (DailyGemAmount) DailyGemAmount->Setup(data.DailyGemReward * data.MaxDays);
    if (DailyEnergyAmount) DailyEnergyAmount->Setup(data.DailyEnergyReward * data.MaxDays, 0);
    const IAPReward& first = data.DailyItemRewards.at(0);
    if (Reward1) Reward1->Setup(first.RewardType, first.RewardLevel, first.Count);
    SetText(Reward1AmountText, fmt::format(fmt::runtime(kAmountFormat), first.Count * data.MaxDays));
    if (data.DailyItemRewards.size() >= 2) {
        const IAPReward& second = data.DailyItemRewards[1];
        if (Reward2) Reward2->Setup(second.RewardType, second.RewardLevel, second.Count);
        SetText(Reward2AmountText, fmt::format(fmt::runtime(kAmountFormat), second.Count * data.MaxDays));
    } else if (Reward2) {
        Reward2->GetObject().SetActive(false);
    }
    SetText(MaxDayLoginText, fmt::format(fmt::runtime(kMaxDaysFormat), data.MaxDays));
    SetText(CostText, PurchaseManager::Instance().GetLocalizedPrice(data));
    if (PurchaseButton) {
        PurchaseButton->OnClick.Clear();
        PurchaseButton->OnClick.Add(*this,
                                    [this] { TrustFundController::Instance().ProcessPurchase(_data); });
    }
}

void TrustFundOfferUI::Update() {
    if (!_timeTracker) return;
    // The controller drops a tracker once it raises; only the live one is read.
    const TrustFundController* controller = TrustFundController::Registered();
    if (!controller || controller->GetTimeTracker(Type) != _timeTracker) return;
    DisplayTime(_timeTracker->SecondsToNext());
}

void TrustFundOfferUI::DisplayTime(double seconds) {
    // One second is added before formatting, so 0.4 seconds left is passed on as 1.4 and the value
    // stays at 1 or more until expiry.
    SetText(CollectInText, kCollectInPrefix + UIController::FormatTime(static_cast<float>(seconds) + 1));
}

// Makes by hand the same switch from countdown to button that Refresh makes for a claimable plan.
// Clearing the pointer stops Update from reading the spent tracker.
void TrustFundOfferUI::OnTimerExpired() {
    _timeTracker = nullptr;
    SetActive(CollectIn, false);
    if (CollectButton) CollectButton->GetObject().SetActive(true);
}

void TrustFundOfferUI::ShowCollectWindow() {
    // Close goes first because Setup opens the screen again; the other way round, the collect
    // window would be closed as soon as it was shown.
    UIViewTrustFund::Close();
    if (UIViewTrustFund* view = UIViewTrustFund::Instance())
        if (view->CollectWindow) view->CollectWindow->Setup(_data);
}

}  // namespace nest
