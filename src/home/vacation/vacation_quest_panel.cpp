/*
 * Carries one upgrade from a tapped tag to its purchase. Show fills the panel and offers either
 * the purchase button or the goal's progress; HandlePurchase records the upgrade, takes the gems
 * and hides the panel without closing it. A routine on the scene controller then waits, plays the
 * story and calls Close, which brings the tags back. The cached data and tag last from Show until
 * Close.
 */
#include "home/vacation/vacation_quest_panel.h"

#include <string>

#include "economy/wallets/currency_manager.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/scene_controller.h"
#include "home/vacation/goal_prereq_progress.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_goal_prereq.h"
#include "home/vacation/vacation_set.h"
#include "home/vacation/vacation_ui_progress.h"
#include "home/vacation/vacation_upgrade_controller.h"
#include "home/vacation/vacation_upgrade_data.h"
#include "home/vacation/vacation_upgrade_progress.h"
#include "home/vacation/vacation_upgrade_tag.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ToggleCloseButton(bool shown) {
    if (UIViewVisitVacation* view = UIViewVisitVacation::Instance()) view->ToggleCloseButton(shown);
}

// An upgrade without a goal counts as not met. The key record is rebuilt first, so the check uses
// the current authored values.
bool GoalMet(const VacationUpgradeData& data) {
    if (!data.goalPrereq) return false;
    data.goalPrereq->SetUpData();
    return data.goalPrereq->prereqData.CheckGoalPrereqMet();
}

}  // namespace

// Show calls this directly, so the flag keeps a second run from adding the close listener twice.
void VacationQuestPanel::Awake() {
    if (wired_) return;
    wired_ = true;
    if (_closeButton) _closeButton->OnClick.Add(*this, [this] { Close(); });
}

void VacationQuestPanel::OnEnable() {
    if (_panel) {
        Tweens& tweens = GetApp().GetTweens();
        // An earlier pop may still be running; left alive, it would drive the same scale as the
        // new one.
        tweens.KillTarget(*_panel);
        _panel->GetTransform().localScale = glm::vec3(0, 0, 1);
        tweens.Scale(_panel, glm::vec3(1), kPopSeconds).SetEase(Ease::OutBack).SetTarget(*_panel);
    }
    // The follow-up of an earlier purchase would otherwise close the panel that has just been
    // opened for another upgrade.
    if (_purchaseDelayRoutine.Running()) _purchaseDelayRoutine.Stop();
    _purchaseDelayRoutine = RoutineHandle();
}

void VacationQuestPanel::Show(VacationUpgradeData& data, VacationUpgradeTag* tag) {
    Awake();
    onVacationQuestPanelShown()();
    GetObject().SetActive(true);
    SetShown(_tagContainer, false);
    ToggleCloseButton(false);

    _cachedData = Handle<VacationUpgradeData>(&data);
    _cachedTag = Handle<VacationUpgradeTag>(tag);
    if (_prereqProgress) _prereqProgress->SetUp(data);
    if (_title) _title->text = Strings::Get(data.Name);
    SetShown(_price, true);
    // A cost of 0 or less reads as the free text; a cost of 25 reads as "25". Both price labels
    // get the same string.
    const std::string price = data.Cost.Gems <= 0 ? Strings::Get("FREE") : std::to_string(data.Cost.Gems);
    if (_buttonPriceText) _buttonPriceText->text = price;
    if (_panelPriceText) _panelPriceText->text = price;
    if (_doItButton) {
        // The panel is reused for every upgrade. Without removing the old listener, a third Show
        // would leave three, and one tap would buy three times.
        _doItButton->OnClick.RemoveOwner(*this);
        _doItButton->OnClick.Add(*this, [this] { HandlePurchase(); });
        _doItButton->GetObject().SetActive(false);
    }
    if (_prereqProgress) _prereqProgress->GetObject().SetActive(false);

    // Button and progress were both hidden above, so whatever the last upgrade left showing is
    // gone before the goal decides.
    const bool met = GoalMet(data);
    SetGoalIcon(met);
    if (met) {
        if (_doItButton) _doItButton->GetObject().SetActive(true);
        SetShown(_price, false);
    } else if (_prereqProgress) {
        _prereqProgress->CheckProgress();
    }
}

void VacationQuestPanel::SetGoalIcon(bool met) {
    SetShown(_hammerIcon, met);
    SetShown(_barrierIcon, !met);
}

void VacationQuestPanel::HandlePurchase() {
    if (!_cachedData) return;
    VacationUpgradeData& data = *_cachedData;
    // This test comes before any change, so a player short of gems keeps the panel, its data and
    // its tag as they were.
    if (!CurrencyManager::CanAfford(data.Cost)) {
        if (UIViewShop* shop = UIViewShop::Instance())
            shop->OpenShop(UIViewShop::OpenType::store, kShopView, "");
        HapticController::Haptic(HapticType::Failure, kHapticWait);
        return;
    }
    VacationUpgradeController& upgrades = VacationUpgradeController::Instance();
    upgrades.PurchaseVacationUpgrade(data);
    CurrencyManager::Use(data.Cost, "upgrade purchased", "");
    if (_cachedTag) _cachedTag->Hide();

    // The position is read while the panel is still active, then the panel is hidden. Close is not
    // used here, because it would bring the tags and the close button back before the story has
    // played.
    const glm::vec3 starsFrom = GetDoItBtnPos();
    GetObject().SetActive(false);
    if (UIViewVisitVacation* view = UIViewVisitVacation::Instance()) {
        view->ExploreStars(starsFrom);
        view->ToggleCloseButton(false);
    }
    data.PopUp();
    data.Setup(true);

    // The record used here was filled by the goal check when the panel was shown.
    if (data.goalPrereq) VacationUpgradeController::RemovePrereq(data.goalPrereq->prereqData);
    upgrades.CheckVacationUpgradeStatus();
    if (_progressBar) _progressBar->UpdateUpgradeProgress();
    if (_uiProgressBar) _uiProgressBar->UpdateUpgradeProgress();

    // Both objects travel as handles, because either may be gone when a wait ends; the routine
    // tests each before using it.
    _purchaseDelayRoutine = SceneController::Instance().StartRoutine(
        PurchaseDelay(Handle<VacationQuestPanel>(this), Handle<VacationUpgradeData>(&data)));
    HapticController::Haptic(HapticType::Success, kHapticWait);
}

Routine<> VacationQuestPanel::PurchaseDelay(Handle<VacationQuestPanel> panel,
                                            Handle<VacationUpgradeData> data) {
    // Without a story, the panel closes after 1 second and the status pass runs at 1.5. A story
    // adds its own length and another 0.25 seconds before the close.
    co_await Seconds(kCloseDelay);
    if (data && data->DialogData) {
        UIViewDialog::ShowDialog(data->DialogData, 0, 0.0f);
        co_await While([] { return UIViewDialog::IsOpen(); });
        co_await Seconds(kAfterDialogDelay);
    }
    if (panel) panel->Close();
    co_await Seconds(kStatusDelay);
    // Close has normally done this already; the repeat covers a panel that no longer exists.
    ToggleCloseButton(true);
    VacationUpgradeController::Instance().CheckVacationUpgradeStatus();
    if (VacationController* controller = VacationController::Registered())
        if (VacationSet* set = controller->vacationSet.Get()) set->PlayFidget();
}

void VacationQuestPanel::Close() {
    _cachedData = Handle<VacationUpgradeData>();
    _cachedTag = Handle<VacationUpgradeTag>();
    GetObject().SetActive(false);
    SetShown(_tagContainer, true);
    ToggleCloseButton(true);
}

void VacationQuestPanel::DisableInput() {
    if (_doItGroup) _doItGroup->blocksRaycasts = false;
    if (_closeGroup) _closeGroup->blocksRaycasts = false;
}

void VacationQuestPanel::EnableInput(bool enableCloseBtn) {
    if (_doItGroup) _doItGroup->blocksRaycasts = true;
    // Passing false leaves the close button's input as it was; it does not switch it off.
    if (_closeGroup && enableCloseBtn) _closeGroup->blocksRaycasts = true;
}

glm::vec3 VacationQuestPanel::GetDoItBtnPos() const {
    const auto* rect = _doItButton ? _doItButton->GetObject().GetComponent<RectTransform>() : nullptr;
    // Without a button or its rectangle the result is the origin, so callers get a point either
    // way.
    return rect ? glm::vec3(rect->CanvasCenter(), 0) : glm::vec3(0);
}

}  // namespace nest
