/*
 * Shows a running bundle on the home screen and counts down to the end of the holiday. Setting it
 * up stores the bundle's preference, starts the tracker and wires the tap, which goes through the
 * holiday screen's logic to open the pop-up. The countdown's end and a purchase both hide the
 * button, but the first keeps the preference and the second deletes it.
 */
#include "store/holiday/iap_holiday_offer_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/kit/ui_node.h"
#include "foundation/scenes/scene_controller.h"
#include "online/clock/network_time.h"
#include "store/holiday/holiday_iap_controller.h"
#include "store/holiday/iap_holiday_offer.h"
#include "store/holiday/iap_holiday_offer_data.h"
#include "store/holiday/ui_view_holiday_iap.h"
#include "store/offers/ui_view_special_offer.h"

namespace nest {

void IAPHolidayOfferButton::Start() {
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnGameFocus(focused); });
}

void IAPHolidayOfferButton::Setup(const std::shared_ptr<IAPHolidayOfferData>& offer) {
    if (!offer) return;
    offer->Expired = false;
    GetObject().SetActive(true);
    Data = offer;
    offer->SetupOffer();
    const HolidayIAPController& controller = HolidayIAPController::Instance();
    if (Icon && controller.activeHoliday)
        ShowPicture(*Icon, controller.activeHoliday->buttonSprite, Icon->Rect().Size().x);
    CheckTimer();
    if (!Button) return;
    Button->OnClick.Clear();
    // The screen is looked up at the tap, not at setup, so a missing screen makes the tap do
    // nothing.
    Button->OnClick.Add(*this, [this] {
        UIViewHolidayIAP* view = UIView<UIViewHolidayIAP>::Instance();
        if (!view || !view->HolidayOffer) return;
        IAPHolidayOffer& logic = *view->HolidayOffer;
        logic.OnOpen();
        if (Data)
            logic.Show(Data, HolidayIAPController::Instance().activeHoliday, IAPHolidayOffer::OpenType::store,
                       "HomeView");
    });
}

void IAPHolidayOfferButton::CheckTimer() {
    // The tracker is made once and reused, so setting up again or regaining focus restarts the
    // count without adding a second listener.
    if (!TimeTracker) {
        TimeTracker = std::make_unique<nest::TimeTracker>();
        TimeTracker->OnTimeExpired.AddWatched(TimeTracker->GetWatch(), [this](int) { OnTimerExpired(); });
    }
    const DateTime end = HolidayIAPController::Instance().holidayEnd;
    TimeTracker->CheckTimePassed(end.ToString(), static_cast<float>(SecondsBetween(NetworkTime::Now(), end)));
}

void IAPHolidayOfferButton::KillTimer() {
    if (!TimeTracker) return;
    TimeTracker->KillTimer();
    // Expiry gets here from inside the tracker's own event, so destroying it now would free the
    // event while it is being raised. The move also leaves `TimeTracker` null, which `DeleteData`
    // and `CheckTimer` test.
    retired_.push_back(std::move(TimeTracker));
}

void IAPHolidayOfferButton::OnTimerExpired() {
    // The bundle's preference stays for the shop card's last chance.
    Data = nullptr;
    KillTimer();
    GetObject().SetActive(false);
}

void IAPHolidayOfferButton::ResetButton() {
    // Must come first: `DeleteData` does nothing while a tracker exists.
    KillTimer();
    DeleteData();
    GetObject().SetActive(false);
}

void IAPHolidayOfferButton::DeleteData() {
    if (!Data || TimeTracker) return;
    Data->DeleteData();
    Data = nullptr;
}

void IAPHolidayOfferButton::OnGameFocus(bool focused) {
    // Time spent in the background is made up by measuring again from the network clock.
    if (focused && TimeTracker && TimeTracker->IsCounting()) CheckTimer();
}

void IAPHolidayOfferButton::Update() {
    retired_.clear();
    if (!Data || !TimeTracker || !TimerText) return;
    if (!UIView<UIViewHome>::IsOpen() && !UIView<UIViewSpecialOffer>::IsOpen()) return;
    TimerText->text = UIController::FormatTime(static_cast<float>(TimeTracker->SecondsToNext() + 1));
}

}  // namespace nest
