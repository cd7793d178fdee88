#pragma once

#include "economy/wallets/cost.h"
#include "engine/data/record.h"

namespace nest {

/// Energy settings (design data).
struct EnergyData {
    /// Its gems are the base price of one gem refill on the main board.
    Cost EnergyRefillCost;
    /// Regeneration stops here; at start the player's own limit replaces it.
    int EnergyLimit = 100;
    /// Seconds of one regeneration period.
    int TimeToRefill = 120;
    /// Energy one gem refill gives.
    int RefillAmount = 100;
    /// The top bar's refill button is active below this balance.
    int MaxForButton = 100;

    NEST_RECORD(EnergyRefillCost, EnergyLimit, TimeToRefill, RefillAmount, MaxForButton)
};

}  // namespace nest
