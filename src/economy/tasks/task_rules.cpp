/*
 * Checks that the main task lists can be played with the start board, level rewards and catalogue
 * they are used with. `Check` walks the lists in order while a set of generators grows from the
 * board and the age-up rewards, and asks `Prerequisites` what a task's earlier tasks add to it. It
 * then tests the tutorial order of list 0 and the rare-piece lesson of list 1. A broken rule
 * throws at once, so later steps build on what earlier ones proved. The lists must already have
 * passed the task file's reader, since lookups here assume non-empty lists and prerequisites that
 * exist.
 */
#include "economy/tasks/task_rules.h"

#include <algorithm>
#include <iterator>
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
// Levels count from 0, so this is the third level of the chain.
constexpr int kRareLessonLevel = 2;

/// The board lessons of the first list, in the order their tasks follow one another: each task's
/// last reward is what starts the lesson's tutorial.
struct Lesson {
    MergeType type;
    /// "" for any tag.
    const char* tag;
    const char* what;
};
// The order matters: `CheckFirstList` accepts a task for entry n only if it follows one that pays
// entry n - 1.
constexpr Lesson kLessons[] = {
    {MergeType::TreasureTutorial, "tut_1", "the chest that opens at once"},
    {MergeType::TreasureTutorial, "tut_2", "the first timed chest"},
    {MergeType::Coins, "", "coins"},
    {MergeType::TreasureWoodenChest, "", "a wooden chest"},
    {MergeType::Energy, "", "an energy piece"},
};
/// Tags that the chest tutorials look for; only the tutorial chest carries them.
constexpr const char* kLessonTags[] = {"tut_1", "tut_2"};
/// The item-info tutorial waits for this task's unlock.
constexpr const char* kItemInfoTask = "baby_11";

// Kind and tag both count here, which tells the two chest lessons apart.
bool IsLesson(const TaskReward& reward, const Lesson& lesson) {
    return reward.RewardType == lesson.type && (!*lesson.tag || reward.Tag == lesson.tag);
}
/// Whether the reward would start one of the board lessons' tutorials.
bool StartsALesson(const TaskReward& reward) {
    // The tag is ignored, so a tutorial chest counts whichever of the two chest lessons it belongs
    // to.
    for (const Lesson& lesson : kLessons)
        if (reward.RewardType == lesson.type) return true;
    return false;
}
bool PaysALesson(const TaskData& task) {
    return std::any_of(task.Rewards.begin(), task.Rewards.end(), StartsALesson);
}

using Generators = std::set<MergeType>;

void AddGenerators(Generators& into, const std::vector<TaskReward>& rewards) {
    for (const TaskReward& reward : rewards)
        if (IsGenerator(reward.RewardType)) into.insert(reward.RewardType);
}

/// The tasks of one list by id, with the generators each one's prerequisites pay, near or far.
class Prerequisites {
public:
    // Keeps pointers into `list`, which must outlive this object and keep its task vector
    // unchanged.
    explicit Prerequisites(const TaskList& list) {
        for (const TaskData& task : list.Tasks) byId_[task.Id] = &task;
    }
    // Collects depth first and remembers the answer per task id. If C needs B and B needs A, C
    // gets the generators paid by B and by A. What C itself pays is not added, as it would come
    // too late for C's own requirements.
    const Generators& PaidBefore(const TaskData& task) {
        if (auto found = paid_.find(task.Id); found != paid_.end()) return found->second;
        Generators paid;
        // The reader has made sure prerequisites name tasks of the list; the marker stops a cycle.
        paid_[task.Id] = {};
        for (const std::string& id : task.PreReqsToUnlock) {
            const TaskData& before = *byId_.at(id);
            AddGenerators(paid, before.Rewards);
            // This reference, like the one returned, survives later insertions because `std::map`
            // does not move its elements.
            const Generators& further = PaidBefore(before);
            paid.insert(further.begin(), further.end());
        }
        return paid_[task.Id] = std::move(paid);
    }
    /// Whether `id` must be complete before `task`, near or far.
    bool Follows(const TaskData& task, const std::string& id) {
        // Walks back with an explicit stack. `seen` admits each id once, so a shared prerequisite
        // is expanded a single time and a cycle runs dry.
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

using FailFn = std::function<void(const std::string&, const std::string&)>;

/// The tutorials of the opening ride on the first list: its first task is the first merge's, its
/// later tasks pay the lessons' pieces one after another, and "baby_11" is unlocked quietly.
void CheckFirstList(const TaskList& list, const FailFn& fail) {
    const std::string at = "TaskLists[0].Tasks";
    const TaskData& first = list.Tasks.front();
    if (!first.PreReqsToUnlock.empty())
        fail(at + "[0].PreReqsToUnlock", "the first task is open from the start");
    if (first.Requirements.size() != 1 || first.Requirements[0].Count != 1)
        fail(at + "[0].Requirements", "the first task wants one piece, the first merge's");
    if (PaysALesson(first)) fail(at + "[0].Rewards", "the first task pays no piece that starts a tutorial");

    Prerequisites prerequisites(list);
    // The tasks that can give each lesson in turn, each following one that gave the lesson before.
    std::vector<const TaskData*> reached;
    // Each round keeps a whole set of candidates, because several tasks may pay a lesson's piece
    // and only some of them lead on. If A and B both end in coins and the wooden chest's task
    // follows only B, the chain holds through B; keeping just A would reject it.
    for (std::size_t n = 0; n < std::size(kLessons); ++n) {
        std::vector<const TaskData*> next;
        for (const TaskData& task : list.Tasks) {
            // Only the last reward counts, and an empty reward list is ruled out before `back()`
            // reads it.
            if (&task == &first || task.Rewards.empty() || !IsLesson(task.Rewards.back(), kLessons[n]))
                continue;
            if (n == 0 || std::any_of(reached.begin(), reached.end(), [&](const TaskData* before) {
                    return prerequisites.Follows(task, before->Id);
                }))
                next.push_back(&task);
        }
        if (next.empty())
            fail(at, n == 0 ? fmt::format("a later task pays {} as its last reward", kLessons[n].what)
                            : fmt::format("a task after the one that pays {} pays {} as its last reward",
                                          kLessons[n - 1].what, kLessons[n].what));
        reached = std::move(next);
    }

    const auto info = std::find_if(list.Tasks.begin(), list.Tasks.end(),
                                   [](const TaskData& task) { return task.Id == kItemInfoTask; });
    if (info == list.Tasks.end()) fail(at, fmt::format("needs the task \"{}\"", kItemInfoTask));
    // `info` points at a real task here, as the test above throws otherwise; its distance from the
    // start is the index shown in the message.
    const std::string infoAt = fmt::format("{}[{}].PreReqsToUnlock", at, info - list.Tasks.begin());
    if (info->PreReqsToUnlock.empty()) fail(infoAt, "unlocks after another task, while no tutorial plays");
    for (const std::string& id : info->PreReqsToUnlock) {
        // Its tutorial starts at the unlock, so the task before it must not start another one.
        if (id == first.Id) fail(infoAt, "must not follow the first task, whose tutorial is still playing");
        // The result is used without a test for the end, because the reader refuses a prerequisite
        // that names no task of the list.
        const auto before = std::find_if(list.Tasks.begin(), list.Tasks.end(),
                                         [&](const TaskData& task) { return task.Id == id; });
        if (PaysALesson(*before))
            fail(infoAt, fmt::format("\"{}\" pays a piece that starts another tutorial", id));
    }
}

/// The chest tutorials' tags belong to the tutorial chest alone.
void CheckLessonTags(const TaskListDb& tasks, const FailFn& fail) {
    for (std::size_t l = 0; l < tasks.TaskLists.size(); ++l)
        for (std::size_t t = 0; t < tasks.TaskLists[l].Tasks.size(); ++t) {
            const TaskData& task = tasks.TaskLists[l].Tasks[t];
            for (std::size_t r = 0; r < task.Rewards.size(); ++r) {
                const TaskReward& reward = task.Rewards[r];
                const bool lessonTag = std::any_of(std::begin(kLessonTags), std::end(kLessonTags),
                                                   [&](const char* tag) { return reward.Tag == tag; });
                const std::string rewardAt = fmt::format("TaskLists[{}].Tasks[{}].Rewards[{}]", l, t, r);
                if (lessonTag && reward.RewardType != MergeType::TreasureTutorial)
                    fail(rewardAt + ".Tag",
                         fmt::format("\"{}\" starts a chest tutorial: only {} carries it", reward.Tag,
                                     MergeTypeName(MergeType::TreasureTutorial)));
                // The reverse rule: a tutorial chest with neither tag is refused too, whichever
                // list pays it.
                if (!lessonTag && reward.RewardType == MergeType::TreasureTutorial)
                    fail(rewardAt + ".Tag", "the tutorial chest opens by its tag, \"tut_1\" or \"tut_2\"");
            }
        }
}

}  // namespace

bool InCatalogue(MergeType type, int level) {
    const PieceData* piece = Catalogue::Find(type);
    // `MaxLevel` is itself a valid level: when it is 4, levels 0 to 4 pass and 5 fails.
    return piece && level >= 0 && level <= piece->MaxLevel;
}

void Check(const TaskListDb& tasks, const std::vector<LevelUpData>& levels, const StartBoard& board,
           const std::filesystem::path& path, const std::function<bool(std::string_view)>& hasText) {
    const auto fail = [&path](const std::string& field, const std::string& reason) {
        design_file::Fail(path.string(), field, reason);
    };
    CheckLessonTags(tasks, fail);
    // Lives outside the loop over the lists, so generators add up: list 2 is checked against the
    // start board plus the rewards of `levels[0]` and `levels[1]`. Generators paid by tasks count
    // only through a task's own prerequisites, so one paid by a task of list 0 is not assumed for
    // list 1.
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
            // An empty `hasText` skips the title test.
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
                // `InCatalogue` has just passed for this kind, so `Find` gives a piece and the
                // result is read without a null test.
                const MergeType generator = Catalogue::Find(req.RequestedType)->MainGeneratorType;
                if (!available.contains(generator) && !paid.contains(generator))
                    fail(reqAt, fmt::format("{} comes from {}, which the player does not have by then",
                                            MergeTypeName(req.RequestedType), MergeTypeName(generator)));
            }
        }
    }

    if (!tasks.TaskLists.empty()) CheckFirstList(tasks.TaskLists[0], fail);
    // The rare lesson belongs to list 1, so with fewer than two lists the check ends here.
    if (tasks.TaskLists.size() < 2) return;
    const TaskList& second = tasks.TaskLists[1];
    Prerequisites prerequisites(second);
    // Two flags, so that a missing lesson task is reported as such, ahead of a missing follow-up.
    bool lesson = false, followUp = false;
    for (const TaskData& task : second.Tasks) {
        lesson |= task.Id == kRareLesson;
        // Kind and level must match exactly: a later task that wants level 1 or 3 does not count.
        // The walk through the prerequisites runs only after both match.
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
    // `Main` puts the file through its reader first, which gives `Check` lists it can rely on; the
    // path only names that file in errors. No `hasText` is passed, so titles are not looked up
    // here.
    Check(TaskListDb::Main(app), LevelController::Data(), StartBoard::Main(),
          app.GetAssets().ContentDir() / "tasks" / "main.json");
}

}  // namespace nest::task_rules
