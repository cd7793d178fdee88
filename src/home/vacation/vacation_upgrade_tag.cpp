/*
 * Binds a pooled tag to one upgrade and keeps it over that upgrade until it is hidden or the
 * upgrade is gone. Setup replaces what an earlier use may have left behind: the tap handler, the
 * gems listener, running tweens and the icons. From then on a change of gems drives the pulse,
 * while LateUpdate moves the tag.
 */
#include "home/vacation/vacation_upgrade_tag.h"

#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/localization/strings.h"
#include "home/upgrades/tag_motion.h"
#include "home/upgrades/tag_placement.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_set.h"
#include "home/vacation/vacation_upgrade_controller.h"
#include "home/vacation/vacation_upgrade_data.h"

namespace nest {

void VacationUpgradeTag::Setup(VacationUpgradeData& data) {
    _cachedData = Handle<VacationUpgradeData>(data);
    SetGoalMet(false);
    if (_name) _name->text = Strings::Get(data.Name);
    if (_button) {
        _button->GetObject().SetName(kButtonPrefix + data.GetObject().Name());
        // Without the clear, a reused tag would open the panel once for each earlier binding.
        _button->OnClick.Clear();
        _button->OnClick.Add(*this, [this] {
            // Tested at the tap, since the upgrade may have gone after the binding.
            if (!_cachedData) return;
            if (UIViewVisitVacation* view = UIViewVisitVacation::Instance())
                view->ShowQuestPanel(*_cachedData, this);
            SoundController::Instance().PlaySound(SoundType::UpgradeOptionTapped);
        });
    }
    CurrencyManager::OnGemsChanged().Remove(gemsListener_);
    gemsListener_ = CurrencyManager::OnGemsChanged().Add(
        *this, [this](int amount, int newTotal) { CanAffordCheck(amount, newTotal); });
    // Sets the pulse for the gems held now; the listener acts only on later changes.
    CanAffordCheck(0, CurrencyManager::Gems());

    Object& object = GetObject();
    Tweens& tweens = GetApp().GetTweens();
    tweens.KillTarget(object);
    object.SetActive(true);
    Place();
    PopTagIn(object);

    VacationUpgradeController::EnsureGoal(data);
    VacationUpgradeController::LogGoals();
}

// Both parameters are ignored: the answer comes from the wallet and the bound cost, which is why
// Setup can pass 0 as the amount.
void VacationUpgradeTag::CanAffordCheck(int /*amount*/, int /*newTotal*/) {
    if (!_notify || !_cachedData) return;
    ShowTagAffordable(*_notify, _notifyTween, CurrencyManager::CanAfford(_cachedData->Cost));
}

void VacationUpgradeTag::SetGoalMet(bool met) {
    if (_hammerIcon) _hammerIcon->SetActive(met);
    if (_barrierIcon) _barrierIcon->SetActive(!met);
}

void VacationUpgradeTag::Hide() {
    // The bound upgrade stays in _cachedData; only the pulse and the gems listener end here, and
    // the next Setup starts both again.
    GetObject().SetActive(false);
    _notifyTween.Kill();
    CurrencyManager::OnGemsChanged().Remove(gemsListener_);
    gemsListener_ = 0;
}

void VacationUpgradeTag::OnEnable() {
    // The ring hands a copy out anew, which ends every handle to it, its own parts' included.
    _button.Retake();
    _notify.Retake();
    _hammerIcon.Retake();
    _barrierIcon.Retake();
    _name.Retake();
}

void VacationUpgradeTag::LateUpdate() {
    if (!_cachedData) {
        Hide();
        return;
    }
    Place();
}

void VacationUpgradeTag::Place() {
    const VacationUpgradeData* data = _cachedData.Get();
    const VacationController* controller = VacationController::Registered();
    const VacationSet* set = controller ? controller->vacationSet.Get() : nullptr;
    const Camera* camera = set ? set->Camera.Get() : nullptr;
    auto* rect = GetComponent<RectTransform>();
    // A missing link, such as no vacation set or no camera, leaves the tag where it was.
    if (!data || !data->TagPos || !camera || !rect) return;
    // The test picks out siblings that are tags bound to an upgrade that still exists.
    PlaceTagOverWorldPoint(*rect, *camera, data->TagPos->Position(), [](const Object& sibling) {
        const auto* other = sibling.GetComponent<VacationUpgradeTag>();
        return other && other->_cachedData;
    });
}

}  // namespace nest
