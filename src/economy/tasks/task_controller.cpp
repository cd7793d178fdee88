#include "economy/tasks/task_controller.h"

#include <algorithm>

#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "economy/tasks/task_list_db.h"
#include "engine/data/log.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/task_save_data.h"
#include "online/ab/ab_data.h"

namespace nest {

namespace {
void Play(SoundType sound) {
    if (SoundController* sounds = SoundController::Registered()) sounds->PlaySound(sound, 0);
}
}  // namespace

void TaskController::Initialize() {
    OnTaskCompleted.Add(*this, [](const TaskData&) { Play(SoundType::TaskComplete); });
    OnTaskUnlocked.Add(*this, [](const TaskData*) { Play(SoundType::NewTaskAdded); });
}

void TaskController::Reset() {
    taskTracking_.clear();
    if (ABData* ab = GetComponent<ABData>()) ab->SetGameValues();
}

const TaskList* TaskController::CurrentList() const {
    const int position = SaveManager::GetTaskId();
    if (!TaskLists || position < 0 || position >= static_cast<int>(TaskLists->TaskLists.size()))
        return nullptr;
    return &TaskLists->TaskLists[static_cast<std::size_t>(position)];
}

std::shared_ptr<TaskSaveData> TaskController::CreateTaskSave(const TaskData& task) const {
    auto record = std::make_shared<TaskSaveData>();
    record->TaskId = task.Id;
    record->Progress = task.PreReqsToUnlock.empty() ? TaskProgress::Available : TaskProgress::NotAvailable;
    return record;
}

void TaskController::AddTasks(int listId) {
    SaveManager::SetTaskId(listId);
    SaveManager::ClearTasks();
    if (!TaskLists || listId < 0 || listId >= static_cast<int>(TaskLists->TaskLists.size())) {
        LogError("There is no task list {}", listId);
        return;
    }
    for (const TaskData& task : TaskLists->TaskLists[static_cast<std::size_t>(listId)].Tasks)
        SaveManager::AddTaskSave(CreateTaskSave(task), false);
    if (listId > 0) OnTaskUnlocked(nullptr);
    SaveManager::Save(false, false);
}

void TaskController::SetupTaskTracking() {
    taskTracking_.clear();
    const TaskList* list = CurrentList();
    if (!list) return;
    for (const TaskData& task : list->Tasks) {
        std::shared_ptr<TaskSaveData> record = GetTaskSave(task.Id);
        if (!record) {
            record = CreateTaskSave(task);
            SaveManager::AddTaskSave(record, true);
        }
        if (record->Progress == TaskProgress::Available) AddTaskTracking(record->TaskId);
    }
}

std::shared_ptr<TaskSaveData> TaskController::GetTaskSave(const std::string& id) const {
    for (const auto& record : SaveManager::GetTaskSaves())
        if (record->TaskId == id) return record;
    return nullptr;
}

void TaskController::AddTaskTracking(const std::string& id) {
    const TaskData* task = GetTask(SaveManager::GetTaskId(), id);
    if (!task) {
        LogError("Task {} is not in the current list", id);
        return;
    }
    TaskTracking tracking;
    tracking.Id = id;
    for (const TaskRequirement& requirement : task->Requirements)
        tracking.ItemTracking.push_back({false, {}, requirement});
    taskTracking_.push_back(std::move(tracking));
}

const TaskList* TaskController::GetTaskList(int id) const {
    return TaskLists ? TaskLists->GetTaskList(id) : nullptr;
}

const TaskData* TaskController::GetTask(int list, const std::string& id) const {
    const TaskList* tasks = GetTaskList(list);
    if (!tasks) return nullptr;
    const TaskData* found = nullptr;
    for (const TaskData& task : tasks->Tasks)
        if (task.Id == id) found = &task;
    return found;
}

TaskTracking* TaskController::GetTaskTracking(const std::string& id) {
    for (TaskTracking& tracking : taskTracking_)
        if (tracking.Id == id) return &tracking;
    return nullptr;
}

TaskTracking* TaskController::GetTaskTracking(int position) {
    if (position < 0 || position >= GetTaskTrackingCount()) return nullptr;
    return &taskTracking_[static_cast<std::size_t>(position)];
}

TaskProgress TaskController::GetTaskProgress(const std::string& id) const {
    if (const std::shared_ptr<TaskSaveData> record = GetTaskSave(id)) return record->Progress;
    LogError("Missing Progress for: {}", id);
    return TaskProgress::Complete;
}

void TaskController::CheckIfTaskComplete(TaskTracking& tracker) {
    tracker.TaskCompleted = std::all_of(tracker.ItemTracking.begin(), tracker.ItemTracking.end(),
                                        [](const TaskItemTracking& item) { return item.Completed; });
}

bool TaskController::CheckTaskTracking(TaskTracking& tracker, BoardPiece& piece, bool added, bool hasItem) {
    // A piece hidden for a pending sale or busy in a merge is on its way out: it counts for nothing.
    const bool offered = added && !piece.IsHidden() && !piece.IsBusy() && piece.Data;
    for (TaskItemTracking& item : tracker.ItemTracking) {
        auto& items = item.Items;
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const Handle<BoardPiece>& held) { return held.Get() == &piece; });
        if (offered && piece.Data->Type == item.Req.RequestedType && piece.Level == item.Req.RequestedLevel) {
            if (found == items.end()) items.push_back(Handle<BoardPiece>(&piece));
            hasItem = true;
        } else if (found != items.end()) {
            items.erase(found);
        }
        // Pieces returned to the pool since they matched no longer count.
        std::erase_if(items, [](const Handle<BoardPiece>& held) { return !held; });
        item.Completed = static_cast<int>(items.size()) >= item.Req.Count;
    }
    CheckIfTaskComplete(tracker);
    return hasItem;
}

bool TaskController::CheckTaskItems(BoardPiece& piece, bool added) {
    // TODO(economy): the daily, bonus and seasonal trackings come first, and the cards refresh after.
    bool hasItem = false;
    for (TaskTracking& tracking : taskTracking_) hasItem = CheckTaskTracking(tracking, piece, added, hasItem);
    return hasItem;
}

}  // namespace nest
