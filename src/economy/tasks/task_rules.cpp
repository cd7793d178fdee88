#include "economy/tasks/task_rules.h"

#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "board/grid/start_board.h"
#include "board/merge/catalogue.h"
#include "board/merge/piece_data.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_list_db.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"

namespace nest::task_rules {

namespace {

/// The second list teaches rare pieces: this task pays a start and a later one asks for more.
constexpr const char* kRareLesson = "baby2_35";
constexpr MergeType kRareLessonType = MergeType::CoolerItemRare;
constexpr int kRareLessonLevel = 2;

using Generators = std::set<MergeType>;

void AddGenerators(Generators& into, const std::vector<TaskReward>& rewards) {
    for (const TaskReward& reward : rewards)
        if (IsGenerator(reward.RewardType)) into.insert(reward.RewardType);
}

/// The piece exists: a catalogue kind, at one of its levels.
bool InCatalogue(MergeType type, int level) {
    const PieceData* piece = Catalogue::Find(type);
    return piece && level >= 0 && level <= piece->MaxLevel;
}

/// The tasks of one list by id, with the generators each one's prerequisites pay, near or far.
class Prerequisites {
public:
    explicit Prerequisites(const TaskList& list) {
        for (const TaskData& task : list.Tasks) byId_[task.Id] = &task;
    }
    const Generators& PaidBefore(const TaskData& task) {
        if (auto found = paid_.find(task.Id); found != paid_.end()) return found->second;
        Generators paid;
        // The reader has made sure prerequisites name tasks of the list; the marker stops a cycle.
        paid_[task.Id] = {};
        for (const std::string& id : task.PreReqsToUnlock) {
            const TaskData& before = *byId_.at(id);
            AddGenerators(paid, before.Rewards);
            const Generators& further = PaidBefore(before);
            paid.insert(further.begin(), further.end());
        }
        return paid_[task.Id] = std::move(paid);
    }
    /// Whether `id` must be complete before `task`, near or far.
    bool Follows(const TaskData& task, const std::string& id) {
        std::set<std::string> seen;
        std::vector<const TaskData*> open{&task};
        while (!open.empty()) {
            const TaskData* next = open.back();
            open.pop_back();
            for (const std::string& before : next->PreReqsToUnlock) {
                if (before == id) return true;
                if (seen.insert(before).second) open.push_back(byId_.at(before));
            }
        }
        return false;
    }

private:
    std::map<std::string, const TaskData*> byId_;
    std::map<std::string, Generators> paid_;
};

}  // namespace

void Check(const TaskListDb& tasks, const std::vector<LevelUpData>& levels, const StartBoard& board,
           const std::filesystem::path& path, const std::function<bool(std::string_view)>& hasText) {
    const auto fail = [&path](const std::string& field, const std::string& reason) {
        design_file::Fail(path.string(), field, reason);
    };
    Generators available;
    for (const BoardFillData& piece : board.Data)
        if (IsGenerator(piece.Item)) available.insert(piece.Item);

    for (std::size_t l = 0; l < tasks.TaskLists.size(); ++l) {
        const TaskList& list = tasks.TaskLists[l];
        // An age-up pays its pieces on the way into the next level.
        if (l > 0 && l - 1 < levels.size()) AddGenerators(available, levels[l - 1].Rewards);
        Prerequisites prerequisites(list);
        for (std::size_t t = 0; t < list.Tasks.size(); ++t) {
            const TaskData& task = list.Tasks[t];
            const std::string at = fmt::format("TaskLists[{}].Tasks[{}]", l, t);
            if (hasText && !hasText(task.TitleKey()))
                fail(at + ".Id", fmt::format("the title \"{}\" has no text", task.TitleKey()));
            for (std::size_t r = 0; r < task.Rewards.size(); ++r) {
                const TaskReward& reward = task.Rewards[r];
                if (!InCatalogue(reward.RewardType, reward.RewardLevel))
                    fail(fmt::format("{}.Rewards[{}]", at, r),
                         fmt::format("{} level {} is no catalogue piece", MergeTypeName(reward.RewardType),
                                     reward.RewardLevel));
            }
            const Generators& paid = prerequisites.PaidBefore(task);
            for (std::size_t r = 0; r < task.Requirements.size(); ++r) {
                const TaskRequirement& req = task.Requirements[r];
                const std::string reqAt = fmt::format("{}.Requirements[{}]", at, r);
                if (!InCatalogue(req.RequestedType, req.RequestedLevel))
                    fail(reqAt, fmt::format("{} level {} is no catalogue piece",
                                            MergeTypeName(req.RequestedType), req.RequestedLevel));
                const MergeType generator = Catalogue::Find(req.RequestedType)->MainGeneratorType;
                if (!available.contains(generator) && !paid.contains(generator))
                    fail(reqAt, fmt::format("{} comes from {}, which the player does not have by then",
                                            MergeTypeName(req.RequestedType), MergeTypeName(generator)));
            }
        }
    }

    if (tasks.TaskLists.size() < 2) return;
    const TaskList& second = tasks.TaskLists[1];
    Prerequisites prerequisites(second);
    bool lesson = false, followUp = false;
    for (const TaskData& task : second.Tasks) {
        lesson |= task.Id == kRareLesson;
        for (const TaskRequirement& req : task.Requirements)
            followUp |= req.RequestedType == kRareLessonType && req.RequestedLevel == kRareLessonLevel &&
                        prerequisites.Follows(task, kRareLesson);
    }
    if (!lesson) fail("TaskLists[1].Tasks", fmt::format("needs the task \"{}\"", kRareLesson));
    if (!followUp)
        fail("TaskLists[1].Tasks", fmt::format("a task after \"{}\" wants {} level {}", kRareLesson,
                                               MergeTypeName(kRareLessonType), kRareLessonLevel));
}

void CheckContent(App& app) {
    Check(TaskListDb::Main(app), LevelController::Data(), StartBoard::Main(),
          app.GetAssets().ContentDir() / "tasks" / "main.json");
}

}  // namespace nest::task_rules
