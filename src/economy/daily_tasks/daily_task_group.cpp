/*
 * Chooses the piece that a daily or bonus task asks for, out of five pools read from a design
 * file. `Get` parses the file on first use and keeps the result with the app. `GetDailyTask`
 * reuses the saved entry or draws and saves a new one, while `GetBonusTask` draws without saving.
 * `GetRandom` and `BonusRewards` rely on the checks in `Parse`, so loosening a check there affects
 * them.
 */
#include "economy/daily_tasks/daily_task_group.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "board/merge/catalogue.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/requested_piece_check.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_data.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/data/log.h"
#include "engine/data/random.h"
#include "foundation/design/design_file.h"
#include "foundation/persistence/persistent_data.h"

namespace nest {

using design_file::Fail;

namespace {

/// The first generator: a player who has it is offered the whole pool, and every pool needs an entry
/// of its chains.
constexpr MergeType kFirstChain = MergeType::CoolerItem;

struct LoadedDailyPools {
    std::optional<DailyTaskGroup> group;
};

MergeType MainGenerator(MergeType chain) {
    const PieceData* data = Catalogue::Find(chain);
    return data ? data->MainGeneratorType : MergeType::None;
}

}  // namespace

// Any index outside 0 to 3, a negative one included, gives the last pool.
const std::vector<DailyTaskData>& DailyTaskGroup::Pool(int index) const {
    switch (index) {
        case 0:
            return Task1;
        case 1:
            return Task2;
        case 2:
            return Task3;
        case 3:
            return Task4;
        default:
            return Task5;
    }
}

// The two bumps add up: level 3 becomes 5 for an age above both limits, unless the cap is lower.
// An age equal to a limit does not count as above it.
int DailyTaskGroup::RequestLevel(int level) {
    const int age = LevelController::GetAge();
    if (age > kFirstBumpAge) ++level;
    if (age > kSecondBumpAge) ++level;
    return std::clamp(level, 0, kMaxRequestLevel);
}

DailyTaskData DailyTaskGroup::GetRandom(const std::vector<DailyTaskData>& tasks) {
    Random& random = App::Current().GetRandom();
    const MergePieceController& merge = MergePieceController::Instance();
    // Without the first generator the draw is limited to the front of the pool, so the order of
    // entries in the design file matters.
    if (!merge.HasGenerator(kFirstChain))
        return tasks[static_cast<std::size_t>(random.Range(0, std::min<int>(kEarlyEntries, tasks.size())))];
    // Every pool holds an entry of the first generator's chains, which is on the board.
    while (true) {
        const DailyTaskData& entry = random.Pick(tasks);
        if (merge.HasGenerator(entry.Type)) return entry;
    }
}

TaskData DailyTaskGroup::GetDailyTask(int level, const DailyTaskData& data) const {
    DailyTaskData entry = data;
    if (data.IsSavedTask()) {
        LogInfo("Getting saved daily task");
    } else {
        entry = GetRandom(Pool(std::clamp(level, 0, kTasksPerDay - 1)));
        // Written at once, so that a restart asks for the same piece. The entry is stored with its
        // plain level; `RequestLevel` is applied anew on each call.
        PersistentData::Data().DailyTaskSave = entry;
        PersistentData::Save(false, false);
        LogInfo("Getting new daily task");
    }
    TaskData task;
    task.Id = "daily";
    task.TaskName = "Daily Task";
    task.Requirements.push_back({entry.Type, RequestLevel(entry.Level), 1});
    return task;
}

TaskData DailyTaskGroup::GetBonusTask(int level, const std::string& name) const {
    // Nothing is stored, so a second call with the same `level` can ask for another piece.
    const DailyTaskData entry = GetRandom(Pool(level));
    TaskData task;
    task.Id = name;
    task.Requirements.push_back({entry.Type, RequestLevel(entry.Level), 1});
    return task;
}

const TreasureData& DailyTaskGroup::BonusRewards() const {
    // The reading has made sure that the table exists.
    return *Catalogue::FindLoot(BonusTaskRewards);
}

const DailyTaskGroup& DailyTaskGroup::Get() {
    LoadedDailyPools& loaded = App::Current().Static<LoadedDailyPools>();
    if (!loaded.group) {
        const std::filesystem::path file = App::Current().GetAssets().ContentDir() / kPath;
        loaded.group = Parse(design_file::ReadText(file), file.string());
    }
    return *loaded.group;
}

DailyTaskGroup DailyTaskGroup::Parse(std::string_view text, std::string_view path) {
    DailyTaskGroup group = design_file::Read<DailyTaskGroup>(text, path);
    // The checks below look pieces and loot tables up in the catalogue, so it has to be loaded
    // before them.
    Catalogue::Load();
    for (int p = 0; p < kTasksPerDay; ++p) {
        const std::string name = fmt::format("Task{}", p + 1);
        const std::vector<DailyTaskData>& pool = group.Pool(p);
        if (static_cast<int>(pool.size()) < kEarlyEntries)
            Fail(path, name, fmt::format("needs {} entries or more, has {}", kEarlyEntries, pool.size()));
        bool first = false;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const std::string at = fmt::format("{}[{}]", name, i);
            const PieceData& data = CheckRequestedPiece(path, at, pool[i], kMaxRequestLevel);
            // Compares main generators, not chains, so an entry of any chain that shares the first
            // chain's main generator satisfies the pool.
            first |= data.MainGeneratorType == MainGenerator(kFirstChain);
        }
        if (!first)
            Fail(path, name,
                 fmt::format("needs an entry of a chain of {}", MergeTypeName(MainGenerator(kFirstChain))));
    }
    if (!Catalogue::FindLoot(group.BonusTaskRewards))
        Fail(path, "BonusTaskRewards", fmt::format("\"{}\" is no loot table", group.BonusTaskRewards));
    return group;
}

}  // namespace nest
