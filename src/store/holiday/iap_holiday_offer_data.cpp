/*
 * Keeps one integer preference per bundle, whose presence marks the bundle as given; storing it
 * needs a registered controller with an active holiday and otherwise does nothing.
 */
#include "store/holiday/iap_holiday_offer_data.h"

#include "engine/core/app.h"
#include "engine/data/preferences.h"
#include "store/holiday/holiday_iap_controller.h"

namespace nest {

void IAPHolidayOfferData::SetupOffer() {
    const HolidayIAPController* controller = HolidayIAPController::Registered();
    if (!controller || !controller->activeHoliday) return;
    App::Current().GetPreferences().SetInt(SaveName, controller->activeHoliday->ID);
}

void IAPHolidayOfferData::DeleteData() {
    App::Current().GetPreferences().DeleteKey(SaveName);
}

}  // namespace nest
