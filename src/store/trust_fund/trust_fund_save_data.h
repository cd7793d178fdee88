#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// The state of one trust fund in the main save.
// TODO(store): the trust fund's activation and daily claims.
struct TrustFundSaveData {
    bool Activated = false;
    int DaysClaimed = 0;
    /// Date-time text of the last claim; empty before the first.
    std::string ClaimTimestamp;
    bool CanClaim = false;

    NEST_RECORD(Activated, DaysClaimed, ClaimTimestamp, CanClaim)
};

}  // namespace nest
