#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// The player's spending band, which picks the offers, deals and bundles shown, with what it is
/// worked out from.
struct PurchaserData {
    /// Where each band begins, in US dollars of verified purchases; below the first the band stays.
    static constexpr double kBandStarts[] = {4.99, 9.99, 19.99, 49.99};

    /// A new record: band 1, no spending, and the value pack due five days from now on the device's
    /// local clock.
    PurchaserData();

    /// 1 to 5.
    int Band = 1;
    int Offer = 0;
    /// The total list price of the verified purchases.
    double _PurchaserBandValue = 0;
    /// Date-time text (the device's UTC) of the last verified purchase; empty or unreadable when the
    /// player never bought.
    std::string LastSpendTime;
    /// Date-time text of the device's local clock.
    std::string ValuePackTime;

    double PurchaserBandValue() const { return _PurchaserBandValue; }
    /// Stores the total and works out the band again.
    void PurchaserBandValue(double value);
    /// Works out the band from the total; below the first band's start it stays as it is.
    void SetBand();

    NEST_RECORD(Band, Offer, _PurchaserBandValue, LastSpendTime, ValuePackTime)
};

}  // namespace nest
