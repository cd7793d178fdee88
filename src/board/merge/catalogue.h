#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/merge/bubble_data.h"
#include "board/merge/piece_data.h"
#include "economy/energy/energy_data.h"
#include "foundation/records/merge_type.h"

namespace nest {

class TreasureData;

/// The piece design data of `board/` in the content folder: the catalogue of kinds and levels, the
/// generator and chest tables, the loot tables, the rewarded-video bubble table and the energy and
/// bubble settings. Read and checked once per run; the working weights of the generator tables
/// live with it in memory and start afresh with each run.
class Catalogue {
public:
    static constexpr const char* kPiecesPath = "board/catalogue.json";
    static constexpr const char* kGeneratorsPath = "board/generators.json";
    static constexpr const char* kChestsPath = "board/chests.json";
    static constexpr const char* kSettingsPath = "board/settings.json";

    /// Reads and checks the data on first use (later calls do nothing). Throws `RecordError` naming
    /// the file, the field and the reason when a file is missing or wrong, a reference (picture,
    /// table id, kind) leads nowhere, or a rule of the content is broken.
    static void Load();
    /// The entry of a kind; null when the catalogue has none.
    static const PieceData* Find(MergeType type);
    /// Every entry, in the order of the file.
    static std::vector<const PieceData*> All();
    /// What a rewarded-video bubble holds.
    static const TreasureData& RVBubbleSpawnChances();
    /// The loot table of `id` (board/chests.json); null when there is none.
    static const TreasureData* FindLoot(const std::string& id);
    static const nest::EnergyData& EnergyData();
    static const nest::BubbleData& BubbleData();
    /// Throws `RecordError` for the first text key of the catalogue (names, descriptions, chain
    /// names) that `hasText` does not know.
    static void CheckTexts(const std::function<bool(std::string_view)>& hasText);
};

}  // namespace nest
