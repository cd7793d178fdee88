#include "store/purchasing/purchaser_data.h"

#include <iterator>

#include "engine/core/app.h"
#include "engine/time/clock.h"

namespace nest {

namespace {
constexpr double kValuePackDays = 5;
constexpr int kFirstRisenBand = 2;
/// Sums of prices carry binary rounding: 2.50 + 2.49 must still reach 4.99.
constexpr double kRounding = 1e-6;
}  // namespace

PurchaserData::PurchaserData() {
    // Without a running game (a tool, a plain unit test) there is no clock: the record starts undated.
    if (App::Exists())
        ValuePackTime = App::Current().GetClock().LocalNow().AddDays(kValuePackDays).ToString();
}

void PurchaserData::PurchaserBandValue(double value) {
    _PurchaserBandValue = value;
    SetBand();
}

void PurchaserData::SetBand() {
    int band = 0;
    for (int i = 0; i < static_cast<int>(std::size(kBandStarts)); ++i)
        if (_PurchaserBandValue + kRounding >= kBandStarts[i]) band = kFirstRisenBand + i;
    if (band > 0) Band = band;
}

}  // namespace nest
