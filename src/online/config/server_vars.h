#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// The switches and dates that the operators change on the game server without a new build. The
/// members start empty: a key missing from the stored object stays empty, and only
/// `ServerVariables::SetDefaults` gives the built-in values.
struct ServerVars {
    bool eventFlipActivated = false;
    std::string eventFlipStartDate;
    int eventFlipFreq = 0;      // weeks from one start to the next
    int eventFlipDuration = 0;  // days of one run
    bool eventHAActivated = false;
    std::string eventHAStartDate;
    int eventHAFreq = 0;
    int eventHADuration = 0;
    bool eventSeasonalActivated = false;
    std::string eventSeasonalStartDate;
    int eventSeasonalFreq = 0;
    int eventSeasonalDuration = 0;
    /// The newest version of the app; an older app asks the player to update.
    std::string version;
    /// The update prompt cannot be closed.
    bool forceVersion = false;
    /// The settings screen offers the account page.
    bool allowAccountMigrate = false;
    bool holidayIAPsActivated = false;

    NEST_RECORD(eventFlipActivated, eventFlipStartDate, eventFlipFreq, eventFlipDuration, eventHAActivated,
                eventHAStartDate, eventHAFreq, eventHADuration, eventSeasonalActivated,
                eventSeasonalStartDate, eventSeasonalFreq, eventSeasonalDuration, version, forceVersion,
                allowAccountMigrate, holidayIAPsActivated)
};

}  // namespace nest
