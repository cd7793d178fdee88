/*
 * Picks what a chest or other loot source gives next, from weighted tables. `GetSpawn` tries the
 * scripted entries for the item number first, then the general list, and last turns the
 * random-generator entry into a kind found on the board. The tables are only read here, so the
 * caller keeps the count of items given.
 */
#include "board/chests/treasure_data.h"

#include <algorithm>

#include "board/generators/generator_piece.h"
#include "board/grid/board.h"
#include "board/merge/piece_data.h"
#include "engine/core/app.h"
#include "engine/data/log.h"
#include "engine/data/random.h"

namespace nest {

namespace {

float SumOfChances(const std::vector<GeneratorSpawnData>& entries) {
    float sum = 0;
    for (const GeneratorSpawnData& entry : entries) sum += entry.Chance;
    return sum;
}

// Walks the running total until it passes the random number. With chances 1 and 3 and r = 2.5, the
// total 1 is too low and 4 passes, so index 1 is picked.
int WeightedPick(const std::vector<GeneratorSpawnData>& entries) {
    const float r = App::Current().GetRandom().Range(0.0f, SumOfChances(entries));
    float sum = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        sum += entries[i].Chance;
        if (r < sum) return static_cast<int>(i);
    }
    // Reached when no total exceeds r, as with all chances zero. An empty list gives 0 too, so
    // callers that index must check for emptiness first.
    return 0;
}

/// The distinct generator kinds on the board, in the board's order, without the excluded ones.
std::vector<MergeType> GeneratorKindsOnBoard(const std::vector<MergeType>& excluded) {
    std::vector<MergeType> kinds;
    Board* board = Board::Registered();
    if (!board) return kinds;
    for (const Handle<GeneratorPiece>& gen : board->AllGenerators) {
        if (!gen || !gen->Data) continue;
        const MergeType kind = gen->Data->Type;
        if (std::ranges::find(excluded, kind) != excluded.end()) continue;
        // Each kind is listed once, so owning several generators of one kind does not raise its
        // chance.
        if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

GeneratorSpawnData TreasureData::GetSpawn(int uses) const {
    for (std::size_t i = 0; i < ScriptedSpawns.size(); ++i) {
        const ScriptedSpawnChance& scripted = ScriptedSpawns[i];
        // `Order` counts from 1 and `uses` from 0: the first item has `uses` 0 and matches `Order`
        // 1. A scripted result is returned as it stands, even a `CoolerGen`.
        if (scripted.Order == uses + 1 && !scripted.SpawnChances.empty())
            return scripted.SpawnChances[Roll(static_cast<int>(i))];
    }
    if (GeneralContent.empty()) return {MergeType::CoolerGen, 0, LockState::None};
    const GeneratorSpawnData& entry = GeneralContent[GeneralRoll()];
    if (entry.Type != MergeType::CoolerGen) return entry;

    // "Any generator on the board"; with none that may be given (none at all, or only excluded
    // kinds) the entry gives the first generator kind at its first level.
    const std::vector<MergeType> kinds = GeneratorKindsOnBoard(_excludeLists);
    if (kinds.empty()) return {MergeType::CoolerGen, 0, LockState::None};
    return {App::Current().GetRandom().Pick(kinds), entry.Level, LockState::None};
}

int TreasureData::Roll(int scriptedNum) const {
    return WeightedPick(ScriptedSpawns.at(scriptedNum).SpawnChances);
}

int TreasureData::GeneralRoll() const {
    return WeightedPick(GeneralContent);
}

float TreasureData::GetRangeOfRoll(int scriptedNum) const {
    return SumOfChances(ScriptedSpawns.at(scriptedNum).SpawnChances);
}

float TreasureData::GetGeneralRange() const {
    return SumOfChances(GeneralContent);
}

// The reference points into `Data`, so it holds only while that list is unchanged. Throws when the
// fallback table is absent as well.
const TreasureData& TreasureSpawnDb::GetData(const std::string& tag, bool isTutorial) const {
    for (const auto& [id, data] : Data)
        if (id == tag) return data;
    LogError("treasure data for {} not present", tag);
    const std::string fallback = isTutorial ? "tut_1" : "0";
    for (const auto& [id, data] : Data)
        if (id == fallback) return data;
    throw std::out_of_range("chest tables without their default entry " + fallback);
}

}  // namespace nest
