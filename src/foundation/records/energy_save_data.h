#pragma once

#include <string>

#include "engine/data/record.h"
#include "foundation/records/energy_sale_status.h"

namespace nest {

/// Energy refill timers and uses, of the main board or of the event board. Times are date-time texts
/// of the synchronised clock; "" means none.
struct EnergySaveData {
    /// Due time of the next regenerated unit; emptied when the balance reaches the limit.
    std::string RefreshTimestamp;
    /// Next daily reset of the refill screen's counters.
    std::string RVTimestamp;
    /// Rewarded videos watched on the refill screen since that reset.
    int RVUses = 0;
    /// End of infinite energy.
    std::string InfiniteEnergyTimestamp;
    /// Length of the current infinite period, in seconds.
    int InfiniteMaxTime = 0;
    /// End of the running energy flash sale.
    std::string FlashSaleTimestamp;
    EnergySaleStatus EnergySalesPurchased = EnergySaleStatus::Fresh;
    /// Energy spends (calls, not units) since the last flash sale ended.
    int EnergyUses = 0;
    /// The free first refill has been taken; refills and sales are offered only after it.
    bool ShouldAllowRefills = false;

    NEST_RECORD(RefreshTimestamp, RVTimestamp, RVUses, InfiniteEnergyTimestamp, InfiniteMaxTime,
                FlashSaleTimestamp, EnergySalesPurchased, EnergyUses, ShouldAllowRefills)
};

}  // namespace nest
