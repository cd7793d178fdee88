/*
 * Reads the game's merge design files, joins their tables by id and hands out nothing until each
 * rule here has been checked. The first getter call goes through Loaded and Load to a Loader,
 * which parses four files into file-shaped records, turns them into design records in a local
 * State and moves that into the State kept through the current App. Later calls find the loaded
 * flag set and only read. The joined records point at one another, so the State may be moved but
 * not copied. A broken rule ends in Fail, and the code after it counts on Fail not returning.
 */
#include "board/merge/catalogue.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "board/chests/treasure_data.h"
#include "board/generators/generator_data.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/data/record.h"
#include "foundation/design/design_file.h"

namespace nest {

using design_file::Fail;

namespace {

// The files' own shapes: tables are listed by id and name each other by id, and the catalogue
// joins them into the design records.

struct LeftoverRecord {
    // None is refused by Piece whenever this leftover is in use, because TakePieces lets no entry
    // of that kind into the catalogue.
    MergeType RequestedType = MergeType::None;
    int RequestedLevel = 0;
    NEST_RECORD(RequestedType, RequestedLevel)
};

// MakeGenerator copies this into a GeneratorData field by field, so a new field needs a member, a
// place in the NEST_RECORD list and a line there. A record left at its defaults is refused:
// MaxUses, RefillIncrement and SecondsToRefill all start at 0, and each must be above that.
struct GeneratorRecord {
    int MaxUses = 0;
    int RefillIncrement = 0;
    float SecondsToRefill = 0;
    ProductionMode Mode = ProductionMode::Free;
    bool DestroyOnMaxUses = false;
    bool GiveItemOnMaxUses = false;
    LeftoverRecord OnDestoryItem;
    /// A loot table's id, or "" for the fixed leftover.
    std::string OnDestoryItemChance;
    bool UseSpeedUpCost = false;
    int SpeedUpCost = 0;
    bool IncreaseCostWithRefills = false;
    int costJumps = 0;
    int totalJumps = 0;
    bool SurroundingSpaceCheck = false;
    bool SpawnMaxOnReturn = false;
    int MaxToSpawnOnReturn = 0;
    std::vector<GeneratorSpawnData> SpawnChances;
    NEST_RECORD(MaxUses, RefillIncrement, SecondsToRefill, Mode, DestroyOnMaxUses, GiveItemOnMaxUses,
                OnDestoryItem, OnDestoryItemChance, UseSpeedUpCost, SpeedUpCost, IncreaseCostWithRefills,
                costJumps, totalJumps, SurroundingSpaceCheck, SpawnMaxOnReturn, MaxToSpawnOnReturn,
                SpawnChances)
};

// An id has to be unique only within its own kind. Generator ids are numbers while chest and loot
// ids are text, and HasId serves both.
struct GeneratorTableRecord {
    int Id = 0;
    GeneratorRecord Data;
    NEST_RECORD(Id, Data)
};

struct GeneratorKindRecord {
    MergeType Type = MergeType::None;
    std::vector<GeneratorTableRecord> Tables;
    NEST_RECORD(Type, Tables)
};

struct GeneratorsFile {
    std::vector<GeneratorKindRecord> Generators;
    NEST_RECORD(Generators)
};

// Replaces the general content for one numbered item. Order counts from 1, so the default of 0 is
// refused in MakeTreasure.
struct ScriptedRecord {
    int Order = 0;
    std::vector<GeneratorSpawnData> SpawnChances;
    NEST_RECORD(Order, SpawnChances)
};

// The shape shared by chest tables, loot tables and the video bubble's content; all three pass
// through MakeTreasure and obey its rules. TotalUses must be set, as its default of 0 is refused.
struct TreasureRecord {
    int SecondsToUnlock = 0;
    ProductionMode Mode = ProductionMode::Free;
    int TotalUses = 0;
    std::vector<GeneratorSpawnData> GeneralContent;
    std::vector<ScriptedRecord> ScriptedSpawns;
    std::vector<MergeType> _excludeLists{MergeType::TokenGen};
    NEST_RECORD(SecondsToUnlock, Mode, TotalUses, GeneralContent, ScriptedSpawns, _excludeLists)
};

struct TreasureTableRecord {
    std::string Id;
    TreasureRecord Data;
    NEST_RECORD(Id, Data)
};

struct ChestKindRecord {
    MergeType Type = MergeType::None;
    std::vector<TreasureTableRecord> Tables;
    NEST_RECORD(Type, Tables)
};

// Loot ids form one list of their own, apart from the per-kind ids under Chests, so a loot table
// and a chest table may carry the same id.
struct ChestsFile {
    std::vector<ChestKindRecord> Chests;
    /// Tables that only ever serve as loot (what used-up generators leave).
    std::vector<TreasureTableRecord> Loot;
    NEST_RECORD(Chests, Loot)
};

struct PiecesFile {
    std::vector<PieceData> Pieces;
    NEST_RECORD(Pieces)
};

// The types are written with nest:: because the members bear the same names and would otherwise
// hide them inside the struct.
struct SettingsFile {
    nest::EnergyData EnergyData;
    nest::BubbleData BubbleData;
    TreasureRecord RVBubbleSpawnChances;
    NEST_RECORD(EnergyData, BubbleData, RVBubbleSpawnChances)
};

struct State {
    bool loaded = false;
    // Node-based maps: the records point at one another.
    std::map<MergeType, PieceData> pieces;
    // The kinds in file order, which the map loses by sorting on the kind. Each accepted entry
    // adds exactly one element, so an index here is also the index of the entry in the file, and
    // error messages use it that way.
    std::vector<MergeType> order;
    std::map<MergeType, GeneratorSpawnDb> generators;
    std::map<MergeType, TreasureSpawnDb> chests;
    std::map<std::string, TreasureData> loot;
    TreasureData rvBubble;
    nest::EnergyData energy;
    nest::BubbleData bubble;
};

// Reading through this does not load anything. Use Loaded wherever filled data is needed.
State& S() {
    return App::Current().Static<State>();
}

// The top levels the game's rules rely on (tasks, the album, the vacation goals, the shops).
constexpr std::pair<MergeType, int> kTopLevels[] = {
    {MergeType::CoolerItem, 10},
    {MergeType::BoxItem, 10},
    {MergeType::PresentItem, 10},
    {MergeType::CleanerItem, 10},
    {MergeType::ScienceItem, 10},
    {MergeType::StrollerItemRare, 10},
    {MergeType::CleanerItemRare, 10},
    {MergeType::StrollerItem, 9},
    {MergeType::FitnessItem, 9},
    {MergeType::CoolerItemRare, 9},
    {MergeType::BoxItemRare, 8},
    {MergeType::PresentItemRare, 8},
    {MergeType::FitnessItemRare, 8},
    {MergeType::MedicineItem, 6},
    {MergeType::Coins, 4},
    {MergeType::Gems, 4},
    {MergeType::Energy, 4},
    {MergeType::DuplicateItemBooster, 5},
    {MergeType::GeneratorRefillBooster, 5},
    {MergeType::SplitBooster, 5},
    {MergeType::KeyItem, 3},
    {MergeType::TreasureWoodenChest, 2},
    {MergeType::TreasureTutorial, 0},
};

// Counts levels, whereas MaxLevel and the table above give the highest level number counted from
// 0. A kind with 12 levels therefore has MaxLevel 11, and a top level of 10 means 11 levels.
constexpr int kMostLevels = 12;
constexpr float kWeightTolerance = 0.02f;
constexpr int kCoolerFirstWorkingLevel = 3;
constexpr int kCoolerLeastRefill = 3;
constexpr int kLeastEnergyPeriod = 90;
constexpr int kMostEnergyPeriod = 150;
constexpr int kEnergyRefillAmount = 100;
constexpr const char* kTutorialOpenAtOnce = "tut_1";
constexpr const char* kTutorialFirstTimed = "tut_2";
// Text, since chest tables go by text ids; the default generator table is the number 0.
constexpr const char* kDefaultChestTable = "0";

// A value counts as known when MergeTypeName gives something other than its bare number. A kind
// read from a file can hold a number that no enumerator has, and this is what catches it.
bool IsKnownKind(MergeType type) {
    return MergeTypeName(type) != std::to_string(static_cast<int>(type));
}

template <class T>
T ReadFile(const std::string& path) {
    return design_file::Read<T>(design_file::ReadText(path), path);
}

/// Joins and checks the four files; `S()` is filled only when all of them are right.
class Loader {
public:
    // The paths are kept as text because each failure names the file holding the bad value, even
    // when that file was read several steps earlier.
    explicit Loader(const std::filesystem::path& content)
        : piecesPath_((content / Catalogue::kPiecesPath).string()),
          generatorsPath_((content / Catalogue::kGeneratorsPath).string()),
          chestsPath_((content / Catalogue::kChestsPath).string()),
          settingsPath_((content / Catalogue::kSettingsPath).string()) {}

    // The steps depend on their order: each looks up what earlier ones stored. They must also look
    // things up in the State passed to them and not through Catalogue::Find or the other getters,
    // since the loaded flag is still false here and such a call would start another load from
    // within this one.
    void Run(State& out) {
        PiecesFile pieces = ReadFile<PiecesFile>(piecesPath_);
        GeneratorsFile generators = ReadFile<GeneratorsFile>(generatorsPath_);
        ChestsFile chests = ReadFile<ChestsFile>(chestsPath_);
        SettingsFile settings = ReadFile<SettingsFile>(settingsPath_);

        State state;
        // Pieces and settings are consumed by their steps, while the generators file is only lent,
        // because CheckContentRules reads it again further down.
        TakePieces(std::move(pieces), state);
        TakeChests(chests, state);
        // Loot comes after the chests, whose unlock times its entries may need, and before the
        // generators, which store pointers to loot tables.
        TakeLoot(chests, state);
        TakeGenerators(generators, state);
        // Takes pointers into the generator and chest maps, so no entry may be erased from these
        // maps afterwards.
        LinkTables(state);
        CheckCoverage(state);
        CheckContentRules(generators, state);
        TakeSettings(std::move(settings), state);
        state.loaded = true;
        // Moving a std::map hands over its nodes, so the pointers set by LinkTables and
        // MakeGenerator stay valid in the new State. A copy would leave them aimed at the local
        // one, which ends with this function. If a step throws before this line, out is unchanged
        // and not marked as loaded.
        out = std::move(state);
    }

private:
    // Looks up a kind named by some file and reports that file and field when it is absent, so
    // callers get a reference and need no null check.
    const PieceData& Piece(const State& state, MergeType type, const std::string& path,
                           const std::string& field) const {
        const auto found = state.pieces.find(type);
        if (found == state.pieces.end())
            Fail(path, field,
                 fmt::format("names kind {}, which the catalogue lacks", static_cast<int>(type)));
        return found->second;
    }

    void TakePieces(PiecesFile file, State& state) {
        const Assets& assets = App::Current().GetAssets();
        // One set for the whole file, so a picture may serve only one level of one kind; an opened
        // chest's picture is held against the icons as well.
        std::set<std::string> icons;
        for (std::size_t i = 0; i < file.Pieces.size(); ++i) {
            PieceData& piece = file.Pieces[i];
            const std::string at = fmt::format("Pieces[{}]", i);
            if (!IsKnownKind(piece.Type) || piece.Type == MergeType::None)
                Fail(piecesPath_, at + ".Type",
                     fmt::format("{} is no piece kind", static_cast<int>(piece.Type)));
            // Must come before the emplace below, which would silently keep the first entry and
            // drop the second.
            if (state.pieces.contains(piece.Type))
                Fail(piecesPath_, at + ".Type", MergeTypeName(piece.Type) + " has a second entry");
            const int levels = static_cast<int>(piece.Info.size());
            if (levels < 1 || levels > kMostLevels)
                Fail(piecesPath_, at + ".Info",
                     fmt::format("must have 1 to {} levels, has {}", kMostLevels, levels));
            // MaxLevel repeats what the length of Info already says, and later range checks index
            // Info by it. With 5 levels it must be 4.
            if (piece.MaxLevel != levels - 1)
                Fail(piecesPath_, at + ".MaxLevel",
                     fmt::format("is {}, but the entry has {} levels", piece.MaxLevel, levels));
            if (piece.GroupName.empty()) Fail(piecesPath_, at + ".GroupName", "must be a text key");
            // Written as a negation so that a NaN is refused too; the comparison "Rarity <= 0"
            // would let it through.
            if (!(piece.Rarity > 0)) Fail(piecesPath_, at + ".Rarity", "must be above 0");
            // CheckContentRules builds on this upper bound when it looks at the cooler.
            if (piece.MinSellLevel < 0 || piece.MinSellLevel > piece.MaxLevel)
                Fail(piecesPath_, at + ".MinSellLevel", fmt::format("must lie from 0 to {}", piece.MaxLevel));
            for (int level = 0; level < levels; ++level) {
                const PieceInfo& info = piece.Info[static_cast<std::size_t>(level)];
                const std::string field = fmt::format("{}.Info[{}]", at, level);
                CheckPicture(assets, icons, info.Icon, field + ".Icon");
                if (info.Name.empty()) Fail(piecesPath_, field + ".Name", "must be a text key");
                if (info.Description.empty()) Fail(piecesPath_, field + ".Description", "must be a text key");
                // The flag has to agree with the kind in both directions. LinkTables relies on it:
                // a level marked as treasure then belongs to a chest kind, whose tables it has
                // already found.
                if (info.IsTreasure != IsChest(piece.Type))
                    Fail(piecesPath_, field + ".IsTreasure",
                         IsChest(piece.Type) ? "every level of a chest kind is a chest"
                                             : "only chest kinds hold chests");
                if (info.IsTreasure && info.IsGenerator)
                    Fail(piecesPath_, field + ".IsGenerator", "a chest is no generator");
                if (info.IsTreasure)
                    CheckPicture(assets, icons, info.TreasureOpenSprite, field + ".TreasureOpenSprite");
            }
            state.order.push_back(piece.Type);
            state.pieces.emplace(piece.Type, std::move(piece));
        }
        // A second pass, because an entry may name a generator that is listed after it in the
        // file.
        for (std::size_t i = 0; i < state.order.size(); ++i) {
            const PieceData& piece = state.pieces.at(state.order[i]);
            const std::string field = fmt::format("Pieces[{}].MainGeneratorType", i);
            if (piece.MainGeneratorType == MergeType::None) {
                // This goes by the numeric order of the enum: kinds numbered below
                // DuplicateItemBooster must name a generator, that kind and those above it may
                // leave it out. A new kind's number decides which rule applies to it.
                if (static_cast<int>(piece.Type) < static_cast<int>(MergeType::DuplicateItemBooster))
                    Fail(piecesPath_, field, "every item chain names the generator that makes it");
                continue;
            }
            const PieceData& generator = Piece(state, piece.MainGeneratorType, piecesPath_, field);
            if (!HasGeneratorLevel(generator))
                Fail(piecesPath_, field, MergeTypeName(generator.Type) + " has no generator level");
        }
    }

    // Checks that the name is a sprite in the assets and then records it in seen, so a failed
    // insert means that an earlier level already took it.
    void CheckPicture(const Assets& assets, std::set<std::string>& seen, const std::string& name,
                      const std::string& field) const {
        if (name.empty() || !assets.HasSprite(name))
            Fail(piecesPath_, field, fmt::format("\"{}\" is no picture", name));
        if (!seen.insert(name).second)
            Fail(piecesPath_, field, fmt::format("\"{}\" shows another level too", name));
    }

    static bool HasGeneratorLevel(const PieceData& piece) {
        for (const PieceInfo& info : piece.Info)
            if (info.IsGenerator) return true;
        return false;
    }

    // Checks one weighted list, wherever it comes from. The list needs at least one entry, each
    // entry an existing kind and level and a positive weight. Needs all pieces in the state and,
    // for chest entries, the unlock times of the chest tables.
    void CheckEntries(const State& state, const std::vector<GeneratorSpawnData>& entries,
                      const std::string& path, const std::string& field) const {
        if (entries.empty()) Fail(path, field, "must have an entry");
        float sum = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const GeneratorSpawnData& entry = entries[i];
            const std::string at = fmt::format("{}[{}]", field, i);
            // Comes first, as the level check needs the kind's MaxLevel and CheckTimedChest
            // indexes Info with the level without testing it again.
            const PieceData& kind = Piece(state, entry.Type, path, at + ".Type");
            if (entry.Level < 0 || entry.Level > kind.MaxLevel)
                Fail(path, at + ".Level",
                     fmt::format("{} has no level {}", MergeTypeName(entry.Type), entry.Level));
            if (!(entry.Chance > 0)) Fail(path, at + ".Chance", "must be above 0");
            if (IsChest(entry.Type)) {
                if (entry.Locked != LockState::TimeLocked)
                    Fail(path, at + ".Locked", "a chest from a table waits time-locked (5)");
                CheckTimedChest(state, entry.Type, entry.Level, path, at);
            } else if (entry.Locked != LockState::None) {
                Fail(path, at + ".Locked", "only chests come locked");
            }
            sum += entry.Chance;
        }
        // The tolerance leaves room for rounded weights. For example 0.5, 0.3 and 0.19 sum to 0.99
        // and pass, while 0.5, 0.3 and 0.15 sum to 0.95 and fail. The weights are stored as
        // written, not scaled to 1.
        if (std::fabs(sum - 1) > kWeightTolerance)
            Fail(path, field, fmt::format("weights must sum to about 1, sum to {}", sum));
    }

    /// A chest placed by a table unlocks on its level's table, which must take a second or more.
    void CheckTimedChest(const State& state, MergeType type, int level, const std::string& path,
                         const std::string& field) const {
        if (type == MergeType::TreasureTutorial)
            Fail(path, field + ".Type",
                 "tutorial chests take their table from a tag, which tables cannot give");
        // The level picks the table through its TreasureDataId. If that table has SecondsToUnlock
        // 0 the entry is refused, with 1 it passes. An id that matches no table goes unnoticed
        // here and is reported by LinkTables.
        const PieceInfo& info = state.pieces.at(type).Info[static_cast<std::size_t>(level)];
        const auto db = state.chests.find(type);
        if (db == state.chests.end()) return;  // reported with the chest's own entry
        for (const auto& [id, table] : db->second.Data)
            if (id == info.TreasureDataId && table.SecondsToUnlock < 1)
                Fail(
                    path, field,
                    fmt::format("{} level {} opens at once; a chest in a table stays locked a second or more",
                                MergeTypeName(type), level));
    }

    // Checks a file record and builds the design record from it. The field argument is the
    // record's place in its file and becomes the start of the place named in errors, as in
    // "Loot[2].Data.TotalUses".
    TreasureData MakeTreasure(const State& state, const TreasureRecord& record, const std::string& path,
                              const std::string& field) const {
        // Narrower than the rule for generators, which may use any production mode up to
        // EmptySpace.
        if (record.Mode != ProductionMode::Free && record.Mode != ProductionMode::Energy)
            Fail(path, field + ".Mode", "a content table is Free (0) or Energy (1)");
        if (record.TotalUses < 1) Fail(path, field + ".TotalUses", "must be 1 or more");
        CheckEntries(state, record.GeneralContent, path, field + ".GeneralContent");
        for (std::size_t i = 0; i < record.ScriptedSpawns.size(); ++i) {
            const std::string at = fmt::format("{}.ScriptedSpawns[{}]", field, i);
            if (record.ScriptedSpawns[i].Order < 1) Fail(path, at + ".Order", "item numbers start at 1");
            CheckEntries(state, record.ScriptedSpawns[i].SpawnChances, path, at + ".SpawnChances");
        }
        TreasureData table;
        table.SecondsToUnlock = record.SecondsToUnlock;
        table.Mode = record.Mode;
        table.TotalUses = record.TotalUses;
        table.GeneralContent = record.GeneralContent;
        for (const ScriptedRecord& scripted : record.ScriptedSpawns)
            table.ScriptedSpawns.push_back({scripted.Order, scripted.SpawnChances});
        table._excludeLists = record._excludeLists;
        return table;
    }

    void TakeLoot(const ChestsFile& file, State& state) const {
        for (std::size_t i = 0; i < file.Loot.size(); ++i) {
            const TreasureTableRecord& record = file.Loot[i];
            const std::string at = fmt::format("Loot[{}]", i);
            // An empty id could never be referred to, because an empty OnDestoryItemChance already
            // means the fixed leftover.
            if (record.Id.empty() || state.loot.contains(record.Id))
                Fail(chestsPath_, at + ".Id", "must be a new id");
            state.loot.emplace(record.Id, MakeTreasure(state, record.Data, chestsPath_, at + ".Data"));
        }
    }

    void TakeChests(const ChestsFile& file, State& state) const {
        // First the tables, then their contents, which may name other chests' tables.
        for (std::size_t i = 0; i < file.Chests.size(); ++i) {
            const ChestKindRecord& kind = file.Chests[i];
            const std::string at = fmt::format("Chests[{}]", i);
            const PieceData& piece = Piece(state, kind.Type, chestsPath_, at + ".Type");
            if (!IsChest(piece.Type))
                Fail(chestsPath_, at + ".Type", MergeTypeName(piece.Type) + " is no chest kind");
            if (state.chests.contains(kind.Type)) Fail(chestsPath_, at + ".Type", "has a second entry");
            // Creates the kind's entry even when it lists no tables. LinkTables then refuses it
            // for lacking its default table.
            TreasureSpawnDb& db = state.chests[kind.Type];
            for (std::size_t t = 0; t < kind.Tables.size(); ++t) {
                const TreasureTableRecord& table = kind.Tables[t];
                for (const auto& [id, unused] : db.Data)
                    if (id == table.Id)
                        Fail(chestsPath_, fmt::format("{}.Tables[{}].Id", at, t),
                             "\"" + id + "\" comes twice");
                // A placeholder that carries only the unlock time, which is the one thing
                // CheckTimedChest reads from a table. With these in place, a chest may list a
                // chest that comes later in the file, or one of its own kind.
                TreasureData shell;
                shell.SecondsToUnlock = table.Data.SecondsToUnlock;
                db.Data.emplace_back(table.Id, std::move(shell));
            }
        }
        for (std::size_t i = 0; i < file.Chests.size(); ++i) {
            const ChestKindRecord& kind = file.Chests[i];
            TreasureSpawnDb& db = state.chests.at(kind.Type);
            // The first pass added one placeholder for each table in the same order, so index t
            // means the same table on both sides. Tables already replaced keep their unlock time,
            // so it does not matter how far this loop has come when a check reads them.
            for (std::size_t t = 0; t < kind.Tables.size(); ++t)
                db.Data[t].second = MakeTreasure(state, kind.Tables[t].Data, chestsPath_,
                                                 fmt::format("Chests[{}].Tables[{}].Data", i, t));
        }
    }

    void TakeGenerators(const GeneratorsFile& file, State& state) const {
        for (std::size_t i = 0; i < file.Generators.size(); ++i) {
            const GeneratorKindRecord& kind = file.Generators[i];
            const std::string at = fmt::format("Generators[{}]", i);
            const PieceData& piece = Piece(state, kind.Type, generatorsPath_, at + ".Type");
            if (!HasGeneratorLevel(piece))
                Fail(generatorsPath_, at + ".Type", MergeTypeName(piece.Type) + " has no generator level");
            if (state.generators.contains(kind.Type))
                Fail(generatorsPath_, at + ".Type", "has a second entry");
            // Refers to a map node, which stays put while other kinds are added.
            GeneratorSpawnDb& db = state.generators[kind.Type];
            for (std::size_t t = 0; t < kind.Tables.size(); ++t) {
                const GeneratorTableRecord& table = kind.Tables[t];
                const std::string field = fmt::format("{}.Tables[{}]", at, t);
                for (const auto& [id, unused] : db.Data)
                    if (id == table.Id)
                        Fail(generatorsPath_, field + ".Id", fmt::format("{} comes twice", id));
                db.Data.emplace_back(table.Id, MakeGenerator(state, table.Data, field + ".Data"));
            }
        }
    }

    GeneratorData MakeGenerator(const State& state, const GeneratorRecord& record,
                                const std::string& field) const {
        const std::string& path = generatorsPath_;
        if (!(record.SecondsToRefill > 0)) Fail(path, field + ".SecondsToRefill", "must be above 0");
        if (record.MaxUses < 1) Fail(path, field + ".MaxUses", "must be 1 or more");
        if (record.RefillIncrement < 1) Fail(path, field + ".RefillIncrement", "must be 1 or more");
        // The mode comes from the file as a number and may match no enumerator, hence the range
        // check on the plain value.
        const int mode = static_cast<int>(record.Mode);
        if (mode < 0 || mode > static_cast<int>(ProductionMode::EmptySpace))
            Fail(path, field + ".Mode", fmt::format("{} is no production mode", mode));
        CheckEntries(state, record.SpawnChances, path, field + ".SpawnChances");

        GeneratorData data;
        // The leftover is checked only when the generator both disappears and gives an item.
        // Otherwise a loot id is neither looked up nor reported, and the pointer keeps its
        // default.
        if (record.DestroyOnMaxUses && record.GiveItemOnMaxUses) {
            if (!record.OnDestoryItemChance.empty()) {
                const auto loot = state.loot.find(record.OnDestoryItemChance);
                if (loot == state.loot.end())
                    Fail(path, field + ".OnDestoryItemChance",
                         fmt::format("\"{}\" is no loot table", record.OnDestoryItemChance));
                CheckNoChests(loot->second, path, field + ".OnDestoryItemChance",
                              "what a used-up generator leaves");
                // Points into state.loot, whose nodes do not move. A loot table takes precedence
                // over the fixed leftover, which is then copied below without being checked.
                data.OnDestoryItemChance = &loot->second;
            } else {
                const LeftoverRecord& item = record.OnDestoryItem;
                const PieceData& kind =
                    Piece(state, item.RequestedType, path, field + ".OnDestoryItem.RequestedType");
                if (IsChest(kind.Type))
                    Fail(path, field + ".OnDestoryItem.RequestedType",
                         "what a used-up generator leaves is no chest");
                if (item.RequestedLevel < 0 || item.RequestedLevel > kind.MaxLevel)
                    Fail(path, field + ".OnDestoryItem.RequestedLevel",
                         fmt::format("{} has no level {}", MergeTypeName(kind.Type), item.RequestedLevel));
            }
        }
        data.MaxUses = record.MaxUses;
        data.RefillIncrement = record.RefillIncrement;
        data.SecondsToRefill = record.SecondsToRefill;
        data.Mode = record.Mode;
        data.DestroyOnMaxUses = record.DestroyOnMaxUses;
        data.GiveItemOnMaxUses = record.GiveItemOnMaxUses;
        // The file gives only kind and level; the third value is the same for every generator.
        data.OnDestoryItem = {record.OnDestoryItem.RequestedType, record.OnDestoryItem.RequestedLevel, 1};
        data.UseSpeedUpCost = record.UseSpeedUpCost;
        data.SpeedUpCost = record.SpeedUpCost;
        data.IncreaseCostWithRefills = record.IncreaseCostWithRefills;
        data.costJumps = record.costJumps;
        data.totalJumps = record.totalJumps;
        data.SurroundingSpaceCheck = record.SurroundingSpaceCheck;
        data.SpawnMaxOnReturn = record.SpawnMaxOnReturn;
        data.MaxToSpawnOnReturn = record.MaxToSpawnOnReturn;
        data.SpawnChances = record.SpawnChances;
        return data;
    }

    // Visits the general content first and then each scripted list, so a rule written once covers
    // everything a table can yield.
    static void ForEachEntry(const TreasureData& table,
                             const std::function<void(const GeneratorSpawnData&)>& visit) {
        for (const GeneratorSpawnData& entry : table.GeneralContent) visit(entry);
        for (const ScriptedSpawnChance& scripted : table.ScriptedSpawns)
            for (const GeneratorSpawnData& entry : scripted.SpawnChances) visit(entry);
    }

    // The text in what becomes the subject of the message, which ends in "is no chest".
    static void CheckNoChests(const TreasureData& table, const std::string& path, const std::string& field,
                              std::string_view what) {
        ForEachEntry(table, [&](const GeneratorSpawnData& entry) {
            if (IsChest(entry.Type)) Fail(path, field, fmt::format("{} is no chest", what));
        });
    }

    /// Each level's table ids lead somewhere, and each kind with tables has its default one.
    void LinkTables(State& state) const {
        for (std::size_t i = 0; i < state.order.size(); ++i) {
            PieceData& piece = state.pieces.at(state.order[i]);
            const std::string at = fmt::format("Pieces[{}]", i);
            // Both lookups may come back empty; each is used only after the tests below have made
            // sure of it. A kind with a generator level has generator tables, and a chest kind has
            // chest tables, before either iterator is followed.
            const auto generators = state.generators.find(piece.Type);
            const auto chests = state.chests.find(piece.Type);
            if (HasGeneratorLevel(piece)) {
                if (generators == state.generators.end())
                    Fail(generatorsPath_, "Generators",
                         MergeTypeName(piece.Type) + " has generator levels but no tables");
                // Required even if no level of the kind names table 0.
                if (!HasId(generators->second, 0))
                    Fail(generatorsPath_, "Generators",
                         MergeTypeName(piece.Type) + " lacks its default table 0");
                piece.GeneratorSpawnDb = &generators->second;
            }
            if (IsChest(piece.Type)) {
                if (chests == state.chests.end())
                    Fail(chestsPath_, "Chests", MergeTypeName(piece.Type) + " has no tables");
                // Tutorial chests have no table "0" to fall back on, so "tut_1" takes that part
                // for them.
                const char* fallback =
                    piece.Type == MergeType::TreasureTutorial ? kTutorialOpenAtOnce : kDefaultChestTable;
                if (!HasId(chests->second, fallback))
                    Fail(chestsPath_, "Chests",
                         fmt::format("{} lacks its default table \"{}\"", MergeTypeName(piece.Type),
                                     fallback));
                piece.TreasureSpawnDb = &chests->second;
            }
            for (std::size_t level = 0; level < piece.Info.size(); ++level) {
                const PieceInfo& info = piece.Info[level];
                const std::string field = fmt::format("{}.Info[{}]", at, level);
                // Following the iterator is sound here: a level with IsGenerator set makes
                // HasGeneratorLevel true for the piece, and the branch above has then refused a
                // kind without tables.
                if (info.IsGenerator && !HasId(generators->second, info.GeneratorDataId))
                    Fail(piecesPath_, field + ".GeneratorDataId",
                         fmt::format("{} has no generator table {}", MergeTypeName(piece.Type),
                                     info.GeneratorDataId));
                if (info.IsTreasure && !HasId(chests->second, info.TreasureDataId))
                    Fail(piecesPath_, field + ".TreasureDataId",
                         fmt::format("{} has no chest table \"{}\"", MergeTypeName(piece.Type),
                                     info.TreasureDataId));
            }
        }
    }

    // A linear search over the id and table pairs. Given a C string, it compares by content, since
    // the keys on the other side are std::string.
    template <class Db, class Id>
    static bool HasId(const Db& db, const Id& id) {
        for (const auto& [key, unused] : db.Data)
            if (key == id) return true;
        return false;
    }

    void CheckCoverage(const State& state) const {
        // Runs before the rules on single kinds, so that an absent kind is reported by name and
        // does not surface as an exception from at() further on.
        for (MergeType type : AllMergeTypes())
            if (type != MergeType::None && !state.pieces.contains(type))
                Fail(piecesPath_, "Pieces", MergeTypeName(type) + " has no entry");
        for (const auto& [type, top] : kTopLevels)
            if (state.pieces.at(type).MaxLevel != top)
                Fail(piecesPath_, "Pieces",
                     fmt::format("{} must end at level {}, ends at {}", MergeTypeName(type), top,
                                 state.pieces.at(type).MaxLevel));
        for (MergeType type : AllMergeTypes())
            if (IsBooster(type) && state.pieces.at(type).MaxLevel != 5)
                Fail(piecesPath_, "Pieces", MergeTypeName(type) + " must have levels 0 to 5");
    }

    void CheckContentRules(const GeneratorsFile& file, const State& state) const {
        // Every kind of generator needs the levels that a random-generator entry may ask for.
        int commonTop = kMostLevels;
        // Takes the lowest top level among all kinds that have a generator level. With tops of 11,
        // 9 and 7 the result is 7, so an entry asking for level 8 is refused because one kind
        // could not supply it.
        for (const auto& [type, piece] : state.pieces)
            if (HasGeneratorLevel(piece)) commonTop = std::min(commonTop, piece.MaxLevel);
        for (const auto& [type, db] : state.chests)
            for (const auto& [id, table] : db.Data)
                for (std::size_t i = 0; i < table.GeneralContent.size(); ++i) {
                    const GeneratorSpawnData& entry = table.GeneralContent[i];
                    if (entry.Type == MergeType::CoolerGen && entry.Level > commonTop)
                        Fail(chestsPath_,
                             fmt::format("{} \"{}\" GeneralContent[{}].Level", MergeTypeName(type), id, i),
                             fmt::format("a random generator of level {} does not exist in every kind",
                                         entry.Level));
                }

        // Each flag is raised by any one table in the file; together they require that all three
        // sorts occur at least once, not that each kind has them.
        bool energy = false, emptySpace = false, usedUp = false;
        for (const GeneratorKindRecord& kind : file.Generators)
            for (const GeneratorTableRecord& table : kind.Tables) {
                energy |= table.Data.Mode == ProductionMode::Energy;
                emptySpace |= table.Data.Mode == ProductionMode::EmptySpace;
                usedUp |= table.Data.DestroyOnMaxUses;
            }
        if (!energy || !emptySpace || !usedUp)
            Fail(generatorsPath_, "Generators",
                 "energy, self-producing and used-up generators must all occur");

        const PieceData& cooler = state.pieces.at(MergeType::CoolerGen);
        // Compares the flag with the expected answer for each level: levels 0 to 2 must not
        // produce, and level 3 and up must.
        for (int level = 0; level <= cooler.MaxLevel; ++level)
            if (cooler.Info[static_cast<std::size_t>(level)].IsGenerator !=
                (level >= kCoolerFirstWorkingLevel))
                Fail(piecesPath_, fmt::format("CoolerGen.Info[{}].IsGenerator", level),
                     fmt::format("the cooler produces from level {} on, and only then",
                                 kCoolerFirstWorkingLevel));
        // This also proves that the cooler has a level 3, since TakePieces keeps MinSellLevel at
        // or below MaxLevel. By the loop above that level is a generator, so LinkTables has seen
        // its tables and the at() below finds them. Keep the three in this order.
        if (cooler.MinSellLevel < kCoolerFirstWorkingLevel)
            Fail(piecesPath_, "CoolerGen.MinSellLevel",
                 fmt::format("must be {} or more", kCoolerFirstWorkingLevel));
        for (const auto& [id, data] : state.generators.at(MergeType::CoolerGen).Data) {
            if (data.DestroyOnMaxUses)
                Fail(generatorsPath_, fmt::format("CoolerGen {}", id), "the cooler is never used up");
            if (data.Mode == ProductionMode::Energy && data.RefillIncrement < kCoolerLeastRefill)
                Fail(generatorsPath_, fmt::format("CoolerGen {}.RefillIncrement", id),
                     fmt::format("must be {} or more", kCoolerLeastRefill));
        }

        const PieceData& tokens = state.pieces.at(MergeType::TokenGen);
        // Every piece has at least one level, so front() exists. Once this holds, LinkTables has
        // also made sure that the kind has generator tables for the lookup below.
        if (!tokens.Info.front().IsGenerator)
            Fail(piecesPath_, "TokenGen.Info[0].IsGenerator", "works at level 0");
        bool dropsTokens = false;
        // Only the table used by level 0 counts; event tokens in another table of the kind do not
        // satisfy the rule.
        for (const auto& [id, data] : state.generators.at(MergeType::TokenGen).Data)
            if (id == tokens.Info.front().GeneratorDataId)
                for (const GeneratorSpawnData& entry : data.SpawnChances)
                    dropsTokens |= entry.Type == MergeType::EventToken;
        if (!dropsTokens) Fail(generatorsPath_, "TokenGen", "level 0 must drop event tokens");

        const TreasureSpawnDb& tutorialTables = state.chests.at(MergeType::TreasureTutorial);
        const TreasureData* openAtOnce = nullptr;
        const TreasureData* firstTimed = nullptr;
        for (const auto& [id, table] : tutorialTables.Data) {
            if (id == kTutorialOpenAtOnce) openAtOnce = &table;
            if (id == kTutorialFirstTimed) firstTimed = &table;
        }
        if (!openAtOnce || !firstTimed)
            Fail(chestsPath_, "TreasureTutorial", "needs the tables \"tut_1\" and \"tut_2\"");
        if (openAtOnce->Mode != ProductionMode::Free || firstTimed->Mode != ProductionMode::Free)
            Fail(chestsPath_, "TreasureTutorial", "both tutorial tables are Free");
        if (openAtOnce->SecondsToUnlock > 0)
            Fail(chestsPath_, "TreasureTutorial \"tut_1\".SecondsToUnlock", "opens at once");
        if (firstTimed->SecondsToUnlock < 1)
            Fail(chestsPath_, "TreasureTutorial \"tut_2\".SecondsToUnlock", "the first timed chest waits");
        // Finds the list that the first item is drawn from: the first scripted entry with Order 1
        // if there is one, otherwise the general content. An energy entry there is refused
        // whatever its weight.
        const std::vector<GeneratorSpawnData>* first = &openAtOnce->GeneralContent;
        for (const ScriptedSpawnChance& scripted : openAtOnce->ScriptedSpawns)
            if (scripted.Order == 1) {
                first = &scripted.SpawnChances;
                break;
            }
        for (const GeneratorSpawnData& entry : *first)
            if (entry.Type == MergeType::Energy)
                Fail(chestsPath_, "TreasureTutorial \"tut_1\"", "its first item is no energy");
    }

    // Comes after the pieces and chests because the bubble's content is checked against both.
    // Bounds are inclusive: a TimeToRefill of 90 or 150 seconds passes.
    void TakeSettings(SettingsFile settings, State& state) const {
        const nest::EnergyData& energy = settings.EnergyData;
        if (energy.TimeToRefill < kLeastEnergyPeriod || energy.TimeToRefill > kMostEnergyPeriod)
            Fail(settingsPath_, "EnergyData.TimeToRefill",
                 fmt::format("must lie from {} to {} seconds", kLeastEnergyPeriod, kMostEnergyPeriod));
        if (energy.RefillAmount != kEnergyRefillAmount)
            Fail(settingsPath_, "EnergyData.RefillAmount", fmt::format("must be {}", kEnergyRefillAmount));
        if (energy.EnergyRefillCost.Gems < 1)
            Fail(settingsPath_, "EnergyData.EnergyRefillCost.Gems", "must be 1 or more");
        if (energy.EnergyLimit < 1) Fail(settingsPath_, "EnergyData.EnergyLimit", "must be 1 or more");
        if (energy.MaxForButton < 1) Fail(settingsPath_, "EnergyData.MaxForButton", "must be 1 or more");
        const nest::BubbleData& bubble = settings.BubbleData;
        if (!(bubble.BubbleTime > 0)) Fail(settingsPath_, "BubbleData.BubbleTime", "must be above 0");
        if (bubble.BubbleDelay < 0) Fail(settingsPath_, "BubbleData.BubbleDelay", "must be 0 or more");
        if (bubble.GemToRV < 0) Fail(settingsPath_, "BubbleData.GemToRV", "must be 0 or more");
        if (bubble.MinsToRVBubble < 0) Fail(settingsPath_, "BubbleData.MinsToRVBubble", "must be 0 or more");
        state.rvBubble =
            MakeTreasure(state, settings.RVBubbleSpawnChances, settingsPath_, "RVBubbleSpawnChances");
        // MakeTreasure has already proved each kind and level, so the at() and the index cannot
        // miss. Both the kind and the single level are asked about, since a kind may produce at
        // some levels only.
        ForEachEntry(state.rvBubble, [&](const GeneratorSpawnData& entry) {
            if (IsChest(entry.Type) || IsGenerator(entry.Type) ||
                state.pieces.at(entry.Type).Info[static_cast<std::size_t>(entry.Level)].IsGenerator)
                Fail(settingsPath_, "RVBubbleSpawnChances", "a bubble holds no chest or generator");
        });
        state.energy = energy;
        state.bubble = bubble;
    }

    std::string piecesPath_;
    std::string generatorsPath_;
    std::string chestsPath_;
    std::string settingsPath_;
};

// The way in for all getters: whichever is called first triggers the load, so no caller has to
// call Load beforehand.
const State& Loaded() {
    Catalogue::Load();
    return S();
}

}  // namespace

// Does its work once. After a load that threw, the flag is still false and the next call reads the
// files again.
void Catalogue::Load() {
    State& state = S();
    if (state.loaded) return;
    Loader(App::Current().GetAssets().ContentDir()).Run(state);
}

// Null when the kind has no entry, as for None. The pointer leads into the State itself, which
// Load does not refill once loaded, so it can be kept while that State exists.
const PieceData* Catalogue::Find(MergeType type) {
    const State& state = Loaded();
    const auto found = state.pieces.find(type);
    return found == state.pieces.end() ? nullptr : &found->second;
}

// In file order, not in the order of the enum. The vector is built anew on each call, but the
// pointers in it are the same each time.
std::vector<const PieceData*> Catalogue::All() {
    const State& state = Loaded();
    std::vector<const PieceData*> all;
    for (MergeType type : state.order) all.push_back(&state.pieces.at(type));
    return all;
}

const TreasureData& Catalogue::RVBubbleSpawnChances() {
    return Loaded().rvBubble;
}

// Null for an unknown id, and also for an empty one, which TakeLoot does not admit.
const TreasureData* Catalogue::FindLoot(const std::string& id) {
    const auto& loot = Loaded().loot;
    const auto found = loot.find(id);
    return found == loot.end() ? nullptr : &found->second;
}

const nest::EnergyData& Catalogue::EnergyData() {
    return Loaded().energy;
}

const nest::BubbleData& Catalogue::BubbleData() {
    return Loaded().bubble;
}

// Loading only requires the keys to be non-empty; whether they exist is left to this separate
// call, with hasText deciding. It stops at the first key that hasText turns down.
void Catalogue::CheckTexts(const std::function<bool(std::string_view)>& hasText) {
    const State& state = Loaded();
    const std::string path = (App::Current().GetAssets().ContentDir() / kPiecesPath).string();
    for (std::size_t i = 0; i < state.order.size(); ++i) {
        const PieceData& piece = state.pieces.at(state.order[i]);
        const auto check = [&](const std::string& key, const std::string& field) {
            if (!hasText(key))
                Fail(path, fmt::format("Pieces[{}].{}", i, field), fmt::format("\"{}\" is no text key", key));
        };
        check(piece.GroupName, "GroupName");
        for (std::size_t level = 0; level < piece.Info.size(); ++level) {
            check(piece.Info[level].Name, fmt::format("Info[{}].Name", level));
            check(piece.Info[level].Description, fmt::format("Info[{}].Description", level));
        }
    }
}

}  // namespace nest
