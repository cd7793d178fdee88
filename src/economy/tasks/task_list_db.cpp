/*
 * Reads a task file into a `TaskListDb` and refuses one that breaks the reader's rules. `Load`
 * parses the text and hands the result to `Check`, which throws through `Fail` at the first broken
 * rule, so a database that reaches a caller has passed. `Main` does this once per app and then
 * returns the stored copy. The task rules lean on these guarantees when they look up a
 * prerequisite's task without testing for a miss.
 */
#include "economy/tasks/task_list_db.h"

#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "economy/tasks/task_data.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"

namespace nest {

namespace {

void Fail(const std::filesystem::path& path, std::string_view field, std::string_view reason) {
    design_file::Fail(path.string(), field, reason);
}

void Check(const TaskListDb& db, const std::filesystem::path& path) {
    if (db.TaskLists.empty()) Fail(path, "TaskLists", "there is no task list");
    for (std::size_t l = 0; l < db.TaskLists.size(); ++l) {
        const TaskList& list = db.TaskLists[l];
        const std::string at = fmt::format("TaskLists[{}]", l);
        if (list.Id != static_cast<int>(l)) Fail(path, at + ".Id", fmt::format("must be its position {}", l));
        if (list.Tasks.empty()) Fail(path, at + ".Tasks", "the list is empty");
        std::set<std::string> ids;
        // The ids are gathered before the tasks are checked, so a prerequisite may name a task
        // further down the list.
        for (const TaskData& task : list.Tasks) ids.insert(task.Id);
        std::set<std::string> seen;
        for (std::size_t t = 0; t < list.Tasks.size(); ++t) {
            const TaskData& task = list.Tasks[t];
            const std::string field = fmt::format("{}.Tasks[{}]", at, t);
            if (task.Id.empty()) Fail(path, field + ".Id", "is empty");
            if (!seen.insert(task.Id).second) Fail(path, field + ".Id", "\"" + task.Id + "\" is used twice");
            if (task.Requirements.empty()) Fail(path, field + ".Requirements", "a task asks for something");
            if (task.Requirements.size() > static_cast<std::size_t>(TaskListDb::kMaxRequirements))
                Fail(path, field + ".Requirements",
                     fmt::format("a card shows at most {}", TaskListDb::kMaxRequirements));
            // Counts are not part of the key: one kind at level 1 wanted twice, with counts 2 and
            // 3, fails, while levels 1 and 2 of it pass.
            std::set<std::pair<int, int>> wanted;
            for (std::size_t r = 0; r < task.Requirements.size(); ++r) {
                const TaskRequirement& req = task.Requirements[r];
                const std::string reqField = fmt::format("{}.Requirements[{}]", field, r);
                if (req.Count < 1) Fail(path, reqField + ".Count", "must be 1 or more");
                if (req.RequestedLevel < 0) Fail(path, reqField + ".RequestedLevel", "must be 0 or more");
                if (!wanted.insert({static_cast<int>(req.RequestedType), req.RequestedLevel}).second)
                    Fail(path, reqField, "the same kind and level twice");
            }
            // Two tasks that name each other pass this test, so code that walks prerequisites has
            // to end on a cycle.
            for (const std::string& prereq : task.PreReqsToUnlock)
                if (!ids.contains(prereq) || prereq == task.Id)
                    Fail(path, field + ".PreReqsToUnlock",
                         "\"" + prereq + "\" is no other task of this list");
        }
    }
}

}  // namespace

// Shifts only ASCII a to z; digits and underscores stay, so "baby_11" gives "BABY_11".
std::string TaskData::TitleKey() const {
    std::string key;
    for (char c : Id) key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return key;
}

// The pointer aims into `TaskLists` and is good only while that vector stays unchanged.
const TaskList* TaskListDb::GetTaskList(int id) const {
    for (const TaskList& list : TaskLists)
        if (list.Id == id) return &list;
    return nullptr;
}

TaskListDb TaskListDb::Load(const std::filesystem::path& path) {
    TaskListDb db = design_file::Read<TaskListDb>(design_file::ReadText(path), path.string());
    Check(db, path);
    return db;
}

const TaskListDb& TaskListDb::Main(App& app) {
    struct Loaded {
        std::optional<TaskListDb> db;
    };
    Loaded& loaded = app.Static<Loaded>();
    // If `Load` throws, `db` stays empty and the next call reads the file again.
    if (!loaded.db) loaded.db = Load(app.GetAssets().ContentDir() / "tasks" / "main.json");
    return *loaded.db;
}

}  // namespace nest
