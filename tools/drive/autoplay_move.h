#pragma once

#include <string>

namespace nest {

/// One step the autoplayer takes: a driver command, why, and how long to let it settle.
struct AutoplayMove {
    std::string command;
    std::string why;
    /// Seconds of frames run after the command, so that its animation ends before the next look.
    double settle = 0.4;
    /// How often the command is given in a row, each time settling, when nothing needs a look in
    /// between (a piece selected and then used, a generator tapped again).
    int times = 1;
    /// Seconds let run between two of those, when less than `settle` will do; below 0: `settle`.
    double between = -1;

    /// Pointer actions the command is made of (taps and drags).
    int Taps() const { return command.rfind("tap ", 0) == 0 || command.rfind("drag ", 0) == 0 ? 1 : 0; }
};

}  // namespace nest
