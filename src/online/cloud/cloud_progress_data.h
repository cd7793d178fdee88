#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// The public summary of a player's cloud game, compared with the local save at start-up and shown
/// to other players when they link an account.
struct CloudProgressData {
    /// The save's task list index.
    int Level = 0;
    /// How many upgrades of the current room are bought.
    int RoomProgress = 0;
    int Gems = 0;
    /// The device's local time of the upload.
    std::string Timestamp;
    /// Set only by the server side: the next check restores the cloud game, whose upload clears it.
    bool ForceSync = false;

    NEST_RECORD(Level, RoomProgress, Gems, Timestamp, ForceSync)
};

}  // namespace nest
