#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/framework/singleton.h"
#include "store/holiday/iap_holiday_data.h"

namespace nest {

/// Finds at each start of the main scene whether a holiday of the design data runs on the synchronised
/// clock, or a holiday bundle bought earlier still runs, and hands the pop-up to the holiday offer.
class HolidayIAPController : public Singleton<HolidayIAPController> {
public:
    std::vector<IAPHolidayData> holidays;
    /// Points into `holidays`; null without a holiday.
    const IAPHolidayData* activeHoliday = nullptr;
    DateTime holidayStart;
    DateTime holidayEnd;

    /// The check of this scene run, once, whichever asks first: the controller's own start or the
    /// holiday offer's, which needs its result. Only with the switch on and from task list 2 on.
    void RunStartCheck();
    void CheckHoliday();
    /// False, with an error line, for a text that is not a date.
    static bool TryParseStartDate(const std::string& text, DateTime& date);

protected:
    void Initialize() override;
    void Start() override;

private:
    /// Where `holiday` stands now: its one date in the year of `now`, or its full date. A restored
    /// holiday takes its latest start not after `now`, so that the window it rebuilds holds the run
    /// that gave the offer.
    bool FindWindow(const IAPHolidayData& holiday, DateTime now, bool restoring);

    bool checked_ = false;
};

}  // namespace nest
