/*
 * Picks the holiday whose bundle is offered and works out its window. RunStartCheck leads to
 * CheckHoliday, which first restores a bundle that is already running and otherwise takes the
 * first holiday open now. FindWindow writes holidayStart and holidayEnd itself, so these and
 * activeHoliday are set before the offer is told to give its popups.
 */
#include "store/holiday/holiday_iap_controller.h"

#include "engine/core/app.h"
#include "engine/data/log.h"
#include "engine/data/preferences.h"
#include "foundation/persistence/persistent_data.h"
#include "online/clock/network_time.h"
#include "online/config/server_variables.h"
#include "store/holiday/iap_holiday_offer.h"
#include "store/holiday/iap_holiday_offer_data.h"
#include "store/holiday/ui_view_holiday_iap.h"

namespace nest {

namespace {

/// The holidays open from this task list on.
constexpr int kFirstTaskList = 2;

IAPHolidayOffer* HolidayOffer() {
    UIViewHolidayIAP* view = UIView<UIViewHolidayIAP>::Instance();
    return view ? view->HolidayOffer.Get() : nullptr;
}

/// `date`'s month and day at 00:00 in `year`.
DateTime InYear(DateTime date, int year) {
    return DateTime::FromParts(year, date.Month(), date.Day());
}

}  // namespace

void HolidayIAPController::Initialize() {
    // activeHoliday points into this list, so the list must be filled before the check and not
    // replaced after it.
    holidays = HolidayDesign::Read().Holidays;
}

void HolidayIAPController::Start() {
    RunStartCheck();
}

void HolidayIAPController::RunStartCheck() {
    if (checked_) return;
    // Set before the conditions are tested, so a call that fails them still uses up the one check.
    checked_ = true;
    if (ServerVariables::Vars().holidayIAPsActivated &&
        PersistentData::Data().CurrentTaskListId >= kFirstTaskList)
        CheckHoliday();
}

bool HolidayIAPController::TryParseStartDate(const std::string& text, DateTime& date) {
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    if (!parsed) {
        LogError("Error parsing event start date {}", text);
        return false;
    }
    date = *parsed;
    return true;
}

bool HolidayIAPController::FindWindow(const IAPHolidayData& holiday, DateTime now, bool restoring) {
    bool found = false;
    for (const std::string& text : holiday.startDate) {
        DateTime start;
        if (!TryParseStartDate(text, start)) continue;
        // A single date recurs every year; several dates keep their own years.
        if (holiday.startDate.size() == 1) {
            start = InYear(start, now.Year());
            // Restoring on 2 January with a start of 20 December steps back a year; with a
            // duration of 14 days the end is then 3 January.
            if (restoring && start > now) start = InYear(start, now.Year() - 1);
        }
        const DateTime end = start.AddDays(holiday.duration);
        if (restoring) {
            // The latest start not after now, or the first date when all lie ahead.
            if (start <= now || !found) {
                // A later entry overwrites an earlier one, so finding the latest start relies on
                // dates listed in ascending order.
                holidayStart = start;
                holidayEnd = end;
                found = true;
            }
            continue;
        }
        // The end is exclusive: at exactly `end` the holiday is over.
        if (start <= now && now < end) {
            holidayStart = start;
            holidayEnd = end;
            return true;
        }
    }
    return found;
}

void HolidayIAPController::CheckHoliday() {
    activeHoliday = nullptr;
    IAPHolidayOffer* offer = HolidayOffer();
    const DateTime now = NetworkTime::Now();
    Preferences& preferences = GetApp().GetPreferences();

    // A running bundle keeps the holiday it was given in, also after that holiday's window.
    if (std::shared_ptr<IAPHolidayOfferData> running = offer ? offer->GetOffer(0) : nullptr;
        running && preferences.HasKey(running->SaveName)) {
        // The saved number is a position in `holidays`, so reordering that list would give a
        // running bundle another holiday.
        const int id = preferences.GetInt(running->SaveName, -1);
        if (id >= 0 && id < static_cast<int>(holidays.size()) && FindWindow(holidays[id], now, true)) {
            activeHoliday = &holidays[id];
            offer->GivePopupOffers();
            return;
        }
        LogWarning("The holiday bundle {} names no holiday ({}); it is dropped", running->SaveName, id);
        // With the key gone, the search below can still pick a holiday that is open now.
        preferences.DeleteKey(running->SaveName);
    }

    // Where windows overlap, the holiday listed first wins.
    for (const IAPHolidayData& holiday : holidays) {
        if (!FindWindow(holiday, now, false)) continue;
        activeHoliday = &holiday;
        if (offer) offer->GivePopupOffers();
        return;
    }
}

}  // namespace nest
