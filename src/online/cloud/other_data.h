#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// The feature saves that travel with the cloud game, each as its own JSON text.
struct OtherData {
    /// The daydream save.
    std::string dayDreamData;

    NEST_RECORD(dayDreamData)
};

}  // namespace nest
