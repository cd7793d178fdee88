#pragma once

#include <string>

namespace nest {

/// The lifetime counters and dates that feed analytics. They live in the preferences, one key each
/// (named by `PersistentData`'s constants), so that they outlast a damaged main save; a reset of
/// progress clears them.
struct CumulativeCounts {
    int Merge = 0;
    int SpeedUp = 0;
    int Tasks = 0;
    int Undo = 0;
    int Sell = 0;
    /// The device's local time at which the current age began.
    std::string LevelStartTime;
    /// The device's local time of the first board start and of each tutorial sequence's start.
    std::string FTUEStartTime;
    int EnergyUsed = 0;
    int CoinsUsed = 0;
    int GemsUsed = 0;
    int CoinsEarned = 0;
    int GemsEarned = 0;
    int PremiumDecor = 0;
    int TotalItemFeed = 0;
    /// Seconds of game time in the app over all runs.
    int TimeInApp = 0;
    /// Seconds of this run already added to `TimeInApp`; kept in memory only.
    int TimeLoggedCurrentSession = 0;
    /// UTC time of the first start.
    std::string InstallTime;
    /// UTC time of the last start.
    std::string LastLogin;
    int RewardedWatched = 0;
    int IntersWatched = 0;
};

}  // namespace nest
