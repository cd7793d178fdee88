#pragma once

namespace nest {

/// The game's vibrations; the values are fixed, and a value outside 4 to 12 plays nothing.
enum class HapticType {
    Light = 4,
    Medium = 5,
    Heavy = 6,
    Rigid = 7,
    Soft = 8,
    Failure = 9,
    Success = 10,
    Warning = 11,
    Selection = 12,
};

}  // namespace nest
