#pragma once

#include <string>

namespace nest {

/// One level of a piece kind in the catalogue.
// TODO(board): the icon and the level's other settings.
struct PieceInfo {
    /// The localization key of the level's name.
    std::string Name;
};

}  // namespace nest
