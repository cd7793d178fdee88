#pragma once

#include <string>
#include <vector>

#include "board/merge/piece_info.h"
#include "foundation/records/merge_type.h"

namespace nest {

class GeneratorSpawnDb;
class TreasureSpawnDb;

/// The catalogue entry of one piece kind (design data).
struct PieceData {
    /// The merge chain's name, a localization key.
    std::string GroupName;
    MergeType Type = MergeType::None;
    /// The generator that makes this chain; `None` when nothing does.
    MergeType MainGeneratorType = MergeType::None;
    /// The 0-based top level; a piece at it cannot merge further.
    int MaxLevel = 0;
    /// Base price factor.
    float Rarity = 1;
    /// The collection level needed before the kind can be sold.
    int MinSellLevel = 0;
    /// Null for kinds without generator levels or chest levels. Owned by the catalogue.
    nest::GeneratorSpawnDb* GeneratorSpawnDb = nullptr;
    nest::TreasureSpawnDb* TreasureSpawnDb = nullptr;
    /// One entry per level, index = level.
    std::vector<PieceInfo> Info;

    // The tables are read from their own files and joined by the catalogue.
    NEST_RECORD(GroupName, Type, MainGeneratorType, MaxLevel, Rarity, MinSellLevel, Info)
};

}  // namespace nest
