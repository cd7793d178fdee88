#pragma once

#include <filesystem>

#include "engine/core/component.h"

namespace nest {

/// Which text tables the game reads at start-up: the list file that names them, in their order.
class GameLocalizations : public Component {
public:
    /// `text/files.json` of the shipped data unless the scene names another.
    std::filesystem::path localizations;

    /// Reads every table of the list. A bad table stops start-up with a line naming it.
    void ParseLocalization();
};

}  // namespace nest
