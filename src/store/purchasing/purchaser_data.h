#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// The player's spending band, which picks the offers, deals and bundles shown.
// TODO(store): the band's rise from the verified purchases and the offer toggle.
struct PurchaserData {
    /// A new record: band 1, no spending, and the value pack due five days from now on the device's
    /// local clock.
    PurchaserData();

    /// 1 to 5.
    int Band = 1;
    int Offer = 0;
    /// Date-time text of the last verified purchase; empty or unreadable when the player never bought.
    std::string LastSpendTime;
    /// Date-time text of the device's local clock.
    std::string ValuePackTime;

    NEST_RECORD(Band, Offer, LastSpendTime, ValuePackTime)
};

}  // namespace nest
