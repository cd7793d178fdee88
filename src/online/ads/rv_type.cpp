/*
 * Turns a rewarded-video placement into the text that analytics reports.
 */
#include "online/ads/rv_type.h"

#include <array>

namespace nest {

// The enum value is the index, so kNames must keep the order of RVType and grow with it.
std::string_view RVTypeName(RVType type) {
    static constexpr std::array<std::string_view, 16> kNames{
        "energy",
        "bubble",
        "premium_upgrade",
        "refill_generator",
        "gem",
        "spin",
        "fliptoken",
        "token_shard",
        "extraflip",
        "floating_energy",
        "floating_gem",
        "floating_currency",
        "floating_booster_shard",
        "floating_eventenergy",
        "floating_token_shard",
        "daily_mission",
    };
    // A negative value becomes a huge index here and so also gives "unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "unknown";
}

}  // namespace nest
