#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// One level of a piece kind in the catalogue (design data).
struct PieceInfo {
    /// The sprite's name in the assets ("pieces/CoolerItem_0").
    std::string Icon;
    /// Localization keys.
    std::string Name;
    std::string Description;
    bool IsGenerator = false;
    /// Which settings of the kind's `GeneratorSpawnDb`.
    int GeneratorDataId = 0;
    bool IsTreasure = false;
    /// Which table of the kind's `TreasureSpawnDb`.
    std::string TreasureDataId;
    /// The chest's picture once it has given something.
    std::string TreasureOpenSprite;

    NEST_RECORD(Icon, Name, Description, IsGenerator, GeneratorDataId, IsTreasure, TreasureDataId,
                TreasureOpenSprite)
};

}  // namespace nest
