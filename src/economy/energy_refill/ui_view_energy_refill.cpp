/*
 * Fills and runs the energy pop-up: Init hooks up the buttons and writes the texts that stay
 * fixed, and each opening works out the offers again from the saved energy record. Each way of
 * getting energy bursts icons from the panel, hands the amount to EnergyManager, notes the use in
 * the saved data and closes. A tracker counts down to the daily reset, which resets the energy
 * data and brings the video button back. The price and video amount set at opening are the ones
 * used when the player takes an offer.
 */
#include "economy/energy_refill/ui_view_energy_refill.h"

#include <string>

#include "economy/energy/energy_manager.h"
#include "economy/energy/energy_ui.h"
#include "economy/top_bar/ui_view_top.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/timer.h"
#include "online/ads/ad_mgr.h"
#include "online/clock/network_time.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {
constexpr int kGemRefillIcons = 10;
constexpr int kVideoIcons = 5;
constexpr float kIconFlight = 0.2f;
constexpr float kEntranceDelay = 0.35f;
constexpr float kEntranceGrow = 0.25f;
constexpr float kEntranceSettle = 0.1f;
constexpr float kEntranceOvershoot = 1.15f;
// Indexed by the videos already watched, so the list's length is also the number of videos offered
// before the button goes away: five here, as in the default list.
const std::vector<int> kEventBoardVideoValues{10, 15, 20, 25, 30};
constexpr const char* kShopView = "EnergyView";

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void UIViewEnergyRefill::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
    if (RefillButton) RefillButton->OnClick.Add(*this, [this] { PurchaseRefill(); });
    if (FirstRefillButton) FirstRefillButton->OnClick.Add(*this, [this] { OnFirstRefillButtonPressed(); });
    if (RvButton) RvButton->OnClick.Add(*this, [this] { ShowRVEnergy(); });
    const EnergyData& settings = EnergyUI::Settings();
    if (EarnedTimeText)
        EarnedTimeText->text = Strings::Get("EARN") + " 1 " + Strings::Get("ENERGY_EVERY") + " " +
                               UIController::FormatTime(static_cast<float>(settings.TimeToRefill));
    if (EnergyRVFreeText) EnergyRVFreeText->text = "<sprite name=\"ad\">" + Strings::Get("FREE");
    if (EnergyGemAmountText)
        EnergyGemAmountText->text = "<sprite name=\"Energy\"> +" + std::to_string(settings.RefillAmount);
}

void UIViewEnergyRefill::Start() {
    SetupTimer();
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnFocus(focused); });
    if (SaveManager::IsEventBoard()) RVRefillValues = kEventBoardVideoValues;
}

// Runs at start and again from the tracker's own expiry. An empty timestamp means no reset is
// scheduled yet, so one is set for the coming daily reset and saved; a stored one is kept, so a
// restart does not push the reset back.
void UIViewEnergyRefill::SetupTimer() {
    EnergySaveData& record = SaveManager::GetEnergyData();
    if (record.RVTimestamp.empty()) {
        record.RVTimestamp =
            Timer::AddSecondsTo("", static_cast<float>(NetworkTime::GetSecondsToDailyReset()));
        SaveManager::Save(false, false);
    }
    if (TimeTracker) {
        TimeTracker->KillTimer();
        // Through RVTimerExpired this can run while the old tracker is still raising
        // OnTimeExpired, and destroying it there would pull the object out from under its own
        // call; Update frees it later.
        retired_.push_back(std::move(TimeTracker));
    }
    TimeTracker = std::make_unique<nest::TimeTracker>();
    TimeTracker->OnTimeExpired.AddWatched(TimeTracker->GetWatch(),
                                          [this](int multi) { RVTimerExpired(multi); });
    TimeTracker->CheckTimePassed(record.RVTimestamp,
                                 static_cast<float>(NetworkTime::GetSecondsToDailyReset()));
}

void UIViewEnergyRefill::RVTimerExpired(int /*multi*/) {
    // The reset comes first because SetupTimer reads the record's timestamp to decide when the
    // next expiry falls.
    SaveManager::ResetEnergyData();
    SetupTimer();
    SetShown(RvButton ? Handle<Object>(&RvButton->GetObject()) : Handle<Object>(), true);
}

void UIViewEnergyRefill::OnFocus(bool focused) {
    if (!focused || !TimeTracker || !TimeTracker->IsCounting()) return;
    // Checks the stored timestamp again on return, since the reset may have come due while the
    // game was away.
    TimeTracker->CheckTimePassed(SaveManager::GetEnergyData().RVTimestamp,
                                 static_cast<float>(NetworkTime::GetSecondsToDailyReset()));
}

void UIViewEnergyRefill::Update() {
    retired_.clear();
}

void UIViewEnergyRefill::OnOpen() {
    UIView::OnOpen();
    PopulateView();
}

void UIViewEnergyRefill::PopulateView() {
    const EnergySaveData& record = SaveManager::GetEnergyData();
    const int base =
        SaveManager::IsEventBoard() ? kEventBoardBaseGems : EnergyUI::Settings().EnergyRefillCost.Gems;
    EnergyRefillCost = Cost{};
    // Each gem refill already bought adds one more base price: on the event board, with its base
    // of 20, the first costs 20, the second 40 and the third 60.
    EnergyRefillCost.Gems = base * (1 + SaveManager::GetEnergyPurchases());
    if (GemCostText) GemCostText->text = "<sprite name=\"Gem\"> " + std::to_string(EnergyRefillCost.Gems);

    // Until the free refill is taken, its container shows alone: the close button is hidden along
    // with the offers.
    SetShown(ButtonContainer, record.ShouldAllowRefills);
    SetShown(CloseButton ? Handle<Object>(&CloseButton->GetObject()) : Handle<Object>(),
             record.ShouldAllowRefills);
    SetShown(FirstRefillContainer, !record.ShouldAllowRefills);

    // With the default values, RVUses 0 offers 20 and 4 offers 55; at 5 the list is used up, so
    // the button is hidden and RVRefillAmount keeps its last value.
    const bool video = record.RVUses < static_cast<int>(RVRefillValues.size());
    if (video) {
        RVRefillAmount = RVRefillValues[static_cast<std::size_t>(record.RVUses)];
        if (EnergyRVAmountText)
            EnergyRVAmountText->text = "<sprite name=\"Energy\"> +" + std::to_string(RVRefillAmount);
    }
    SetShown(RvButton ? Handle<Object>(&RvButton->GetObject()) : Handle<Object>(), video);

    if (!ButtonContainer) return;
    if (!ButtonContainerCanvasGroup)
        ButtonContainerCanvasGroup = Handle<CanvasGroup>(ButtonContainer->GetComponent<CanvasGroup>());
    // Presses are blocked until the entrance ends, 0.35 + 0.25 + 0.1 = 0.7 seconds after opening,
    // so an offer cannot be taken while it is still growing.
    if (ButtonContainerCanvasGroup) ButtonContainerCanvasGroup->blocksRaycasts = false;
    Handle<Object> container = ButtonContainer;
    container->GetTransform().localScale = glm::vec3(0, 0, 1);
    Tweens& tweens = App::Current().GetTweens();
    SequenceRef entrance = tweens.Sequence();
    entrance.AppendInterval(kEntranceDelay);
    entrance.Append(
        tweens.Scale(container, glm::vec3(kEntranceOvershoot, kEntranceOvershoot, 1), kEntranceGrow));
    entrance.Append(tweens.Scale(container, glm::vec3(1), kEntranceSettle));
    Handle<CanvasGroup> group = ButtonContainerCanvasGroup;
    entrance.AppendCallback([group] {
        if (group) group->blocksRaycasts = true;
    });
    entrance.SetTarget(*container);
}

glm::vec3 UIViewEnergyRefill::BurstPoint() const {
    return Frame.panel ? glm::vec3(Frame.panel->CanvasCenter(), 0) : glm::vec3(0);
}

glm::vec3 UIViewEnergyRefill::GetFirstRefillButtonPos() const {
    return FirstRefillButton ? FirstRefillButton->GetObject().GetTransform().Position() : glm::vec3(0);
}

void UIViewEnergyRefill::PurchaseRefill() {
    if (!CurrencyManager::CanAfford(EnergyRefillCost)) {
        UIViewShop::OpenPopup(kShopView);
        return;
    }
    UIViewTop::ExplodeCurrency(BurstPoint(), kGemRefillIcons, MergeType::Energy, kIconFlight);
    EnergyManager::Give(EnergyUI::Settings().RefillAmount);
    SaveManager::IncreaseEnergyPurchases(1);
    // EnergyRefillCost was fixed at opening, so raising the purchase count just above does not
    // change what is charged; the higher price shows at the next opening.
    CurrencyManager::Use(EnergyRefillCost, "energy refill", "");
    Close();
}

void UIViewEnergyRefill::ShowRVEnergy() {
    // The ad finishes later, when this view may be gone; the handle then tests empty and the
    // callback does nothing.
    Handle<UIViewEnergyRefill> self(this);
    AdMgr::Instance().ShowRewardedAd(RVType::energy, [self] {
        if (self) self->OnEnergyRVCompleted();
    });
}

void UIViewEnergyRefill::OnEnergyRVCompleted() {
    // Moves the next opening on to the next value: after a first video worth 20, it offers 35.
    SaveManager::GetEnergyData().RVUses += 1;
    UIViewTop::ExplodeCurrency(BurstPoint(), kVideoIcons, MergeType::Energy, kIconFlight);
    EnergyManager::Give(RVRefillAmount);
    Close();
}

void UIViewEnergyRefill::OnFirstRefillButtonPressed() {
    UIViewTop::ExplodeCurrency(BurstPoint(), kGemRefillIcons, MergeType::Energy, kIconFlight);
    SaveManager::GetEnergyData().ShouldAllowRefills = true;
    EnergyManager::Give(kFirstRefillEnergy);
    Close();
}

}  // namespace nest
