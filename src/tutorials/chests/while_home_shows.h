#pragma once

#include "engine/core/routine.h"

namespace nest {

/// Ends in the first frame in which the home set is not the current set (at once when it is not).
/// The reward tutorials begin only on the board: begun at home, they would hide the way back to it.
Routine<> WhileHomeShows();

}  // namespace nest
