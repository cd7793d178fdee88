#include "store/purchasing/purchaser_data.h"

#include "engine/core/app.h"
#include "engine/time/clock.h"

namespace nest {

namespace {
constexpr double kValuePackDays = 5;
}  // namespace

PurchaserData::PurchaserData() {
    // Without a running game (a tool, a plain unit test) there is no clock: the record starts undated.
    if (App::Exists())
        ValuePackTime = App::Current().GetClock().LocalNow().AddDays(kValuePackDays).ToString();
}

}  // namespace nest
