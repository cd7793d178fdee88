#pragma once

#include <string_view>

namespace nest {

/// The rewarded-video placements; the names are also sent to analytics as text.
enum class RVType {
    energy = 0,
    bubble = 1,
    premium_upgrade = 2,
    refill_generator = 3,
    gem = 4,
    spin = 5,
    fliptoken = 6,
    token_shard = 7,
    extraflip = 8,
    floating_energy = 9,
    floating_gem = 10,
    floating_currency = 11,
    floating_booster_shard = 12,
    floating_eventenergy = 13,
    floating_token_shard = 14,
    daily_mission = 15,
};

/// The placement's name as declared ("floating_gem"); "unknown" for a value outside the list.
std::string_view RVTypeName(RVType type);

}  // namespace nest
