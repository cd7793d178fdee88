#include "board/feeding/generator_refill_item_data.h"

#include <fmt/format.h>

#include <optional>

#include "board/merge/catalogue.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/requested_piece_check.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/data/random.h"
#include "foundation/design/design_file.h"

namespace nest {

using design_file::Fail;

namespace {

/// The early chains' groups are always in play; the cleaner's and the fitness chain's join with
/// their generators.
constexpr int kEarlyGroups = 4;
/// The events clamp their raised requests to this level, so the table stays within it; and every
/// chain asked for must reach it, so that a raised request still names a real piece.
constexpr int kMaxRequestLevel = 7;
/// The chains of the four first groups: the ones whose generators come before the cleaner's.
constexpr MergeType kEarlyChains[] = {MergeType::CoolerItem, MergeType::BoxItem, MergeType::StrollerItem,
                                      MergeType::PresentItem};
/// The chain whose generator brings in each later group (`Task5`, `Task6`).
constexpr MergeType kLateChains[] = {MergeType::CleanerItem, MergeType::FitnessItem};

struct LoadedFeedTable {
    std::optional<GeneratorRefillItemData> table;
};

MergeType MainGenerator(MergeType chain) {
    const PieceData* data = Catalogue::Find(chain);
    return data ? data->MainGeneratorType : MergeType::None;
}

/// Whether group `index` may ask for a piece of `data`'s chain: the group is in play exactly when
/// that chain's generator can be on the board (see `GetItem`).
bool BelongsToGroup(const PieceData& data, int index) {
    if (index < kEarlyGroups) {
        for (MergeType chain : kEarlyChains)
            if (data.MainGeneratorType == MainGenerator(chain)) return true;
        return false;
    }
    return data.MainGeneratorType == MainGenerator(kLateChains[index - kEarlyGroups]);
}

std::string GroupRule(int index) {
    if (index < kEarlyGroups) return "must ask for a piece of the cooler, box, stroller or present chains";
    return fmt::format("must ask for a piece of the chain of {}",
                       MergeTypeName(kLateChains[index - kEarlyGroups]));
}

}  // namespace

const std::vector<DailyTaskData>& GeneratorRefillItemData::Group(int index) const {
    switch (index) {
        case 0:
            return Task1;
        case 1:
            return Task2;
        case 2:
            return Task3;
        case 3:
            return Task4;
        case 4:
            return Task5;
        default:
            return Task6;
    }
}

DailyTaskData GeneratorRefillItemData::GetItem() {
    MergePieceController& merge = MergePieceController::Instance();
    int count = kEarlyGroups;
    if (merge.HasGenerator(MergeType::CleanerItem))
        count = merge.HasGenerator(MergeType::FitnessItem) ? 6 : 5;
    Random& random = App::Current().GetRandom();
    if (CurrentSelected == LastSelected) {
        do {
            CurrentSelected = random.Range(0, count);
        } while (CurrentSelected == LastSelected);
    }
    const DailyTaskData picked = GetRandom(Group(CurrentSelected));
    LastSelected = CurrentSelected;
    return {picked.Type, picked.Level};
}

DailyTaskData GeneratorRefillItemData::GetRandom(const std::vector<DailyTaskData>& tasks) {
    return App::Current().GetRandom().Pick(tasks);
}

GeneratorRefillItemData& GeneratorRefillItemData::Get() {
    LoadedFeedTable& loaded = App::Current().Static<LoadedFeedTable>();
    if (!loaded.table) {
        const std::filesystem::path file = App::Current().GetAssets().ContentDir() / kPath;
        loaded.table = Parse(design_file::ReadText(file), file.string());
    }
    return *loaded.table;
}

GeneratorRefillItemData GeneratorRefillItemData::Parse(std::string_view text, std::string_view path) {
    GeneratorRefillItemData table = design_file::Read<GeneratorRefillItemData>(text, path);
    Catalogue::Load();
    for (int g = 0; g < kGroups; ++g) {
        const std::string name = fmt::format("Task{}", g + 1);
        const std::vector<DailyTaskData>& group = table.Group(g);
        if (group.empty()) Fail(path, name, "must not be empty");
        for (std::size_t i = 0; i < group.size(); ++i) {
            const std::string at = fmt::format("{}[{}]", name, i);
            const PieceData& data = CheckRequestedPiece(path, at, group[i], kMaxRequestLevel);
            if (!BelongsToGroup(data, g))
                Fail(path, at + ".Type",
                     fmt::format("{}; {} is not", GroupRule(g), MergeTypeName(group[i].Type)));
        }
    }
    return table;
}

}  // namespace nest
