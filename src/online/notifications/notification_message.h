#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// One return reminder: the localization keys of its title and body.
struct NotificationMessage {
    std::string Title;
    std::string Body;
    NEST_RECORD(Title, Body)
};

}  // namespace nest
