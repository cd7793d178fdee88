#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// The state of one trust-fund plan in the main save, from its purchase through its daily claims.
struct TrustFundSaveData {
    /// Bought and with claims left.
    bool Activated = false;
    /// Claims made in the current plan.
    int DaysClaimed = 0;
    /// The daily reset after the last claim, as date-time text of the synchronised clock; emptied when
    /// the plan ends.
    std::string ClaimTimestamp;
    /// A claim is waiting now.
    bool CanClaim = false;

    NEST_RECORD(Activated, DaysClaimed, ClaimTimestamp, CanClaim)
};

}  // namespace nest
