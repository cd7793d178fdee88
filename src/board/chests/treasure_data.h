#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/merge/generator_spawn_data.h"
#include "foundation/records/production_mode.h"

namespace nest {

/// Fixed weighted choices for one item number of a content table.
struct ScriptedSpawnChance {
    /// 1-based number of the item this entry decides.
    int Order = 0;
    std::vector<GeneratorSpawnData> SpawnChances;
};

/// A content table (design data): what a chest holds, and the loot of used-up generators,
/// rewarded bubbles and bonus tasks.
class TreasureData {
public:
    /// 0 or less: the chest opens at once.
    int SecondsToUnlock = 0;
    ProductionMode Mode = ProductionMode::Free;
    int TotalUses = 0;
    std::vector<GeneratorSpawnData> GeneralContent;
    std::vector<ScriptedSpawnChance> ScriptedSpawns;
    /// Generator kinds never given by the random-generator entry.
    std::vector<MergeType> _excludeLists{MergeType::TokenGen};

    /// The content of item number `uses` + 1. A `CoolerGen` entry stands for any generator kind on
    /// the board at that entry's level.
    GeneratorSpawnData GetSpawn(int uses) const;
    int Roll(int scriptedNum) const;
    int GeneralRoll() const;
    float GetRangeOfRoll(int scriptedNum) const;
    float GetGeneralRange() const;
};

/// A chest kind's content tables by id (design data).
class TreasureSpawnDb {
public:
    std::vector<std::pair<std::string, TreasureData>> Data;

    /// The table of `tag`; for an unknown id an error line and the table "tut_1" (tutorial chests)
    /// or "0".
    const TreasureData& GetData(const std::string& tag, bool isTutorial) const;
};

}  // namespace nest
