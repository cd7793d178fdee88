#pragma once

#include <string>

namespace nest {

/// One renovation upgrade of a room.
// TODO(home): the price, prerequisites, tag, premium styles and story dialog.
struct UpgradeData {
    /// The localization key of its name, such as "LVL_2_5_NAME".
    std::string Name;
};

}  // namespace nest
