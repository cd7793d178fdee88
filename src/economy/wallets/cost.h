#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// A price in stars and gems; 0 or less in a field means no price in that wallet.
struct Cost {
    int Currency = 0;
    int Gems = 0;

    NEST_RECORD(Currency, Gems)

    /// The price as button text with the coin and gem sprites, or the localized "FREE".
    std::string MakeString() const;
};

}  // namespace nest
