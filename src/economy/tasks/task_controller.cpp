/*
 * Keeps two views of the tasks in step: saved records, which hold each task's progress, and
 * run-time trackings, which hold the board pieces matching each requirement. AddTasks writes the
 * records of a list, SetupTaskTracking builds trackings from them, and pieces then report through
 * CheckTaskItems, which updates the trackings and refreshes the row of cards. Completing a task
 * records its rewards as owed, saves, and only then consumes the pieces; delayed routines pay the
 * piece rewards and raise OnTaskCompleted. Daily and bonus tasks take the same path with trackings
 * of their own, outside the main list.
 */
#include "economy/tasks/task_controller.h"

#include <algorithm>

#include "board/chests/treasure_data.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "economy/daily_tasks/daily_task_group.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/tasks/task_list_db.h"
#include "engine/core/app.h"
#include "engine/data/log.h"
#include "engine/data/random.h"
#include "events/controller/events_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/task_save_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/upgrades/upgrade_controller.h"
#include "online/ab/ab_data.h"
#include "online/analytics/analytics.h"

namespace nest {

namespace {
void Play(SoundType sound) {
    if (SoundController* sounds = SoundController::Registered()) sounds->PlaySound(sound, 0);
}

/// The kind of task analytics hear of: "main", or on the event board the live event's name.
std::string TaskType() {
    // Used for main-list completions; the daily and bonus ones pass their own label to
    // AfterCompletion.
    if (!SaveManager::IsEventBoard()) return "main";
    switch (EventsController::CurrentEvent()) {
        case GameEvents::Flip:
            return "Flip";
        case GameEvents::HomeAlone:
            return "HomeAlone";
        case GameEvents::SeasonalEvent:
            return "SeasonalEvent";
        default:
            return "None";
    }
}
}  // namespace

void TaskController::Initialize() {
    OnTaskCompleted.Add(*this, [](const TaskData&) { Play(SoundType::TaskComplete); });
    OnTaskUnlocked.Add(*this, [](const TaskData*) { Play(SoundType::NewTaskAdded); });
}

// The saved records stay as they are, so SetupTaskTracking can rebuild from them. Pointers to the
// dropped trackings are invalid from here on and must be fetched again.
void TaskController::Reset() {
    taskTracking_.clear();
    if (ABData* ab = GetComponent<ABData>()) ab->SetGameValues();
}

// The saved number is an index here but is passed as an id to GetTaskList when tasks are looked up
// by GetTask, so position and id have to name the same list.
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

// Works on the saved records alone; the trackings of the new list come from a later
// SetupTaskTracking.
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
        // A task of the list that has no record gets one here, so each task has a progress to read
        // before trackings are built.
        if (!record) {
            record = CreateTaskSave(task);
            SaveManager::AddTaskSave(record, true);
        }
        if (record->Progress == TaskProgress::Available) AddTaskTracking(record->TaskId);
    }
}

// The result shares ownership of the stored record, so setting Progress through it changes the
// saved entry itself. CompleteTask and UnlockPreqTasks rely on this.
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
    // The new tracking starts without pieces, even if matching ones already lie on the board; they
    // are counted once they are checked again, for instance by CheckBoardForItems.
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
    // A std::list has no random access, so this walks from the front; the range test above keeps
    // the walk inside the list.
    return &*std::next(taskTracking_.begin(), position);
}

TaskProgress TaskController::GetTaskProgress(const std::string& id) const {
    if (const std::shared_ptr<TaskSaveData> record = GetTaskSave(id)) return record->Progress;
    LogError("Missing Progress for: {}", id);
    // Because of this fallback, a prerequisite id without a record counts as met in
    // UnlockPreqTasks and cannot hold a task back for good.
    return TaskProgress::Complete;
}

void TaskController::CheckIfTaskComplete(TaskTracking& tracker) {
    // all_of is true for an empty range, so a task without requirements becomes complete at its
    // first check.
    tracker.TaskCompleted = std::all_of(tracker.ItemTracking.begin(), tracker.ItemTracking.end(),
                                        [](const TaskItemTracking& item) { return item.Completed; });
}

// Brings each requirement's piece list in line with the state of one piece: a match is added once,
// and a piece that no longer matches or is leaving is taken out. Checking the same piece
// repeatedly is therefore harmless, and one that changed level drops out of its old entry.
bool TaskController::CheckTaskTracking(TaskTracking& tracker, BoardPiece& piece, bool added, bool hasItem) {
    // A piece hidden for a pending sale or busy in a merge is on its way out: it counts for nothing.
    const bool offered = added && !piece.IsHidden() && !piece.IsBusy() && piece.Data;
    for (TaskItemTracking& item : tracker.ItemTracking) {
        auto& items = item.Items;
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const Handle<BoardPiece>& held) { return held.Get() == &piece; });
        if (offered && piece.Data->Type == item.Req.RequestedType && piece.Level == item.Req.RequestedLevel) {
            // A piece already held keeps its place, which matters because Consume takes pieces
            // from the front.
            if (found == items.end()) items.push_back(Handle<BoardPiece>(&piece));
            hasItem = true;
        } else if (found != items.end()) {
            items.erase(found);
        }
        // Pieces returned to the pool since they matched no longer count.
        std::erase_if(items, [](const Handle<BoardPiece>& held) { return !held; });
        // With a Count of 2, three held pieces complete the requirement; it stays complete when
        // one leaves and reopens when a second does.
        item.Completed = static_cast<int>(items.size()) >= item.Req.Count;
    }
    CheckIfTaskComplete(tracker);
    return hasItem;
}

// One piece may count for several tasks at once, so the search does not stop at the first match.
// The result is passed along from check to check, so a later mismatch cannot undo an earlier
// match.
bool TaskController::CheckTaskItems(BoardPiece& piece, bool added) {
    bool hasItem = false;
    for (std::optional<TaskTracking>* side : {&DailyTaskTracking, &BonusTaskTracking, &SeasonalTaskTracking})
        if (*side) hasItem = CheckTaskTracking(**side, piece, added, hasItem);
    for (TaskTracking& tracking : taskTracking_) hasItem = CheckTaskTracking(tracking, piece, added, hasItem);
    // Refreshed once, after the trackings are up to date, so the cards never draw a half-updated
    // state.
    if (BoardTaskView* view = BoardTaskView::Registered()) view->Refresh();
    return hasItem;
}

bool TaskController::CheckTaskStatus(const std::string& taskId, TaskProgress progress) const {
    const std::shared_ptr<TaskSaveData> record = GetTaskSave(taskId);
    return record && record->Progress == progress;
}

void TaskController::CheckBoardForItems() {
    Board* board = Board::Registered();
    if (!board) return;
    // A check can change the board's list (a piece that finishes leaving): walk a copy.
    const std::vector<Handle<BoardPiece>> pieces = board->AllPieces;
    for (const Handle<BoardPiece>& piece : pieces)
        if (piece) piece->CheckIfTaskPiece(true);
}

// The order matters: progress and owed rewards are recorded first, UnlockPreqTasks then saves
// them, and the pieces go last.
int TaskController::CompleteTask(TaskTracking& tracking, const TaskData& data) {
    const std::shared_ptr<TaskSaveData> record = GetTaskSave(tracking.Id);
    if (!record) {
        LogError("Should not be null");
        return 0;
    }
    // Set before UnlockPreqTasks runs, which reads this progress to decide whether the waiting
    // tasks may open.
    record->Progress = TaskProgress::Complete;
    // The tracking leaves the open list; the consumption below walks this copy.
    const TaskTracking done = tracking;
    // Compared by address, so exactly this tracking goes. If it was in the list, the `tracking`
    // reference is dead afterwards and the code below must use `done`.
    std::erase_if(taskTracking_, [&](const TaskTracking& open) { return &open == &tracking; });

    // Owed in the very write that saves the completion, so that leaving now loses nothing.
    const int coins = data.CurrencyReward > 0
                          ? OwedRewards::Owe(MergeType::Coins, data.CurrencyReward, "task", data.Id)
                          : 0;
    std::vector<int> pieces;
    for (const TaskReward& reward : data.Rewards)
        pieces.push_back(OwedRewards::OwePiece(reward.RewardType, reward.RewardLevel, reward.Tag, "Task"));
    // Saves at its end even if nothing opens. Moving it above the owed rewards would let a save
    // hold the completion without them.
    UnlockPreqTasks();
    Consume(done);
    AfterCompletion(data, std::move(pieces), TaskType());
    return coins;
}

// Expects a copy, because removing or re-checking pieces can change the live trackings during the
// walk. With a Count of 2 and pieces a, b and c, a and b are removed and c is checked again, as
// this task no longer needs it.
void TaskController::Consume(const TaskTracking& done) {
    for (const TaskItemTracking& item : done.ItemTracking) {
        int removed = 0;
        for (const Handle<BoardPiece>& held : item.Items) {
            // The handle is empty when the piece has gone in the meantime; it is skipped without
            // counting as removed.
            if (!held) continue;
            if (removed < item.Req.Count) {
                ++removed;
                held->Remove();
            } else {
                held->CheckIfTaskPiece(true);
            }
        }
    }
}

void TaskController::AfterCompletion(const TaskData& data, std::vector<int> owedPieces,
                                     const std::string& type) {
    StartRoutine(DelayReward(std::move(owedPieces)));
    if (Board* board = Board::Registered()) board->ClearCurrentSelected();
    if (MergePieceController* merge = MergePieceController::Registered()) merge->InactivityCheck();
    // The routine takes the task by value, so OnTaskCompleted still has valid data after the
    // caller's copy is gone.
    StartRoutine(TaskTransition(Handle<TaskController>(this), data));
    auto& counts = PersistentData::CumulativeCount();
    PersistentData::IncrementCumulativeCounts(counts.Tasks, PersistentData::CUMULITIVE_SAVE_TASKS, 1);
    Analytics::DDNA_LogEvent_taskcomplete(data, counts.Tasks, type);
}

namespace {
/// A tracking without id, one empty entry per requirement of `task`.
TaskTracking SideTracking(const TaskData& task) {
    // Having no id, side trackings are reached through the controller's optional fields; the
    // GetTaskTracking lookups search the main list alone.
    TaskTracking tracking;
    for (const TaskRequirement& requirement : task.Requirements)
        tracking.ItemTracking.push_back({false, {}, requirement});
    return tracking;
}

/// The bonus request's name, and its id wherever it is looked up.
constexpr const char* kBonusId = "bonus";
constexpr const char* kBonusName = "Bonus Task";
/// The pools of the stuck player's bonus, and of the end game's (from `min` to `max` − 1).
constexpr int kStuckPools[] = {0, 2};
// The upper bound is exclusive: 4 and 5 leave just pool 4, while 0 and 2 above give pool 0 or 1.
constexpr int kEndGamePools[] = {4, 5};
/// The end game's request is raised by up to this many levels, and kept within these levels.
constexpr int kEndGameRaise = 2;
constexpr int kEndGameMinLevel = 3;
}  // namespace

// The returned reference points into DailyTaskData and ends when the daily task is completed or
// this is called again. Each call also starts with an empty tracking, so matching pieces must be
// checked anew.
const TaskData& TaskController::GetDailyTask() {
    PlayerData& save = PersistentData::Data();
    DailyTaskData = DailyTaskGroup::Get().GetDailyTask(save.DailyTaskProgress, save.DailyTaskSave);
    SetupDailyTaskTracking();
    return *DailyTaskData;
}

void TaskController::SetupDailyTaskTracking() {
    if (DailyTaskData) DailyTaskTracking = SideTracking(*DailyTaskData);
}

int TaskController::CompleteDailyTask(TaskTracking& tracking, const TaskData& data) {
    // Both may be the controller's own, which this clears.
    const TaskTracking done = tracking;
    const TaskData task = data;
    PlayerData& save = PersistentData::Data();
    ++save.DailyTaskProgress;
    DailyTaskTracking.reset();
    DailyTaskData.reset();
    // Cleared so that the next GetDailyTask draws a fresh request instead of returning the
    // finished one.
    save.DailyTaskSave = {};
    // Tested after the increment: if kTasksPerDay were 3, the third completion would raise the
    // progress from 2 to 3 and owe the jar.
    const int jar = save.DailyTaskProgress >= DailyTaskGroup::kTasksPerDay
                        ? OwedRewards::OwePiece(MergeType::TreasureJar, 0, "", "daily tasks")
                        : 0;
    PersistentData::Save(false, false);
    Consume(done);
    // No piece ids are handed over, because the jar is returned for the card to pay; listing it
    // here as well would pay it from two places.
    AfterCompletion(task, {}, "daily");
    return jar;
}

TaskData TaskController::GetRandomItem(const std::string& name, int min, int max) {
    return DailyTaskGroup::Get().GetBonusTask(App::Current().GetRandom().Range(min, max), name);
}

// Only the type and level of the wanted piece are saved. A restored request therefore asks for one
// piece again, and its price or piece reward is worked out anew on each call.
const TaskData& TaskController::GetBonusTasks(bool upgradeFix) {
    const nest::DailyTaskData saved = PersistentData::Data().BonusTaskSave;
    TaskData task;
    if (saved.IsSavedTask()) task.Requirements.push_back({saved.Type, saved.Level, 1});
    if (upgradeFix) {
        if (task.Requirements.empty()) task = GetRandomItem(kBonusId, kStuckPools[0], kStuckPools[1]);
        const UpgradeController* upgrades = UpgradeController::Registered();
        // Without a registered upgrade controller the price is 0, and CompleteBonusTask then owes
        // no coins.
        task.CurrencyReward = upgrades ? upgrades->GetNextUpgradePrice() : 0;
    } else {
        if (task.Requirements.empty()) {
            task = GetRandomItem(kBonusId, kEndGamePools[0], kEndGamePools[1]);
            TaskRequirement& wanted = task.Requirements.front();
            // The random part is 0, 1 or 2. A drawn level 1 raised by 1 gives 2, which is lifted
            // to the minimum of 3; a high result is cut to kMaxRequestLevel.
            wanted.RequestedLevel =
                std::clamp(wanted.RequestedLevel + App::Current().GetRandom().Range(0, kEndGameRaise + 1),
                           kEndGameMinLevel, DailyTaskGroup::kMaxRequestLevel);
        }
        const GeneratorSpawnData reward = DailyTaskGroup::Get().BonusRewards().GetSpawn(0);
        task.Rewards.push_back({reward.Type, reward.Level, ""});
    }
    // Set for both paths, since a restored request carries neither id nor name.
    task.Id = kBonusId;
    task.TaskName = kBonusName;
    BonusTaskData = task;
    SetupBonusTaskTracking();
    // Relies on at least one requirement: either the restored one or one supplied by the draw.
    const TaskRequirement& wanted = task.Requirements.front();
    // Saved at once so that the next call finds this request and does not draw another.
    PersistentData::Data().BonusTaskSave = {wanted.RequestedType, wanted.RequestedLevel};
    PersistentData::Save(false, false);
    return *BonusTaskData;
}

void TaskController::SetupBonusTaskTracking() {
    if (BonusTaskData) BonusTaskTracking = SideTracking(*BonusTaskData);
}

int TaskController::CompleteBonusTask(TaskTracking& tracking, const TaskData& data) {
    // Copied first because the resets below destroy the originals when the arguments are the
    // controller's own tracking and data.
    const TaskTracking done = tracking;
    const TaskData task = data;
    BonusTaskTracking.reset();
    BonusTaskData.reset();
    PersistentData::Data().BonusTaskSave = {};
    // Owed in the very write that saves the completion, so that leaving now loses nothing.
    const int coins = task.CurrencyReward > 0
                          ? OwedRewards::Owe(MergeType::Coins, task.CurrencyReward, "task", kBonusId)
                          : 0;
    std::vector<int> pieces;
    for (const TaskReward& reward : task.Rewards)
        pieces.push_back(OwedRewards::OwePiece(reward.RewardType, reward.RewardLevel, reward.Tag, "Task"));
    // Comes after both the cleared request and the owed rewards, so one write holds the two
    // together. Saved separately, a restart in between could offer the finished request again or
    // lose its reward.
    PersistentData::Save(false, false);
    Consume(done);
    AfterCompletion(task, std::move(pieces), kBonusId);
    return coins;
}

// One pass is enough: a task opened here becomes Available, not Complete, so it cannot meet
// another task's prerequisites.
void TaskController::UnlockPreqTasks() {
    auto& records = SaveManager::GetTaskSaves();
    for (std::size_t i = 0; i < records.size();) {
        // A shared copy, so the record outlives its own removal from the list further down.
        const std::shared_ptr<TaskSaveData> record = records[i];
        if (record->Progress != TaskProgress::NotAvailable) {
            ++i;
            continue;
        }
        const TaskData* task = GetTask(SaveManager::GetTaskId(), record->TaskId);
        if (!task) {
            SaveManager::RemoveTaskSave(*record, false);
            // The index stays put because the next record moves into the freed place: dropping
            // entry 1 of A, B, C leaves C at 1, which a step forward would skip.
            continue;
        }
        ++i;
        // A single prerequisite short of Complete keeps the task waiting; the next completion
        // tries it again.
        const bool ready =
            std::all_of(task->PreReqsToUnlock.begin(), task->PreReqsToUnlock.end(),
                        [&](const std::string& id) { return GetTaskProgress(id) == TaskProgress::Complete; });
        if (!ready) continue;
        record->Progress = TaskProgress::Available;
        // The tracking must exist before the board is checked, or pieces already lying there would
        // not be counted for the new task. Listeners are told last, when the tracking is filled.
        AddTaskTracking(record->TaskId);
        CheckBoardForItems();
        Analytics::DDNA_LogEvent_taskunlock(*task);
        OnTaskUnlocked(task);
    }
    SaveManager::Save(false, false);
}

// Needs no controller: it holds the ids by value, and a grant stays recorded as owed until its
// turn to be paid.
Routine<> TaskController::DelayReward(std::vector<int> owedPieces) {
    co_await Seconds(kRewardDelay);
    // The stack shows the last reward on top.
    for (int id : owedPieces) OwedRewards::Pay(id);
}

Routine<> TaskController::TaskTransition(Handle<TaskController> self, TaskData data) {
    const SceneController* scenes = SceneController::Registered();
    // The scene is read before the wait, so the delay follows where the player was at completion:
    // 1.25 seconds on the board, 0.5 elsewhere, even if the scene changes meanwhile.
    const bool onBoard = scenes && scenes->CurrentGameScene == GameScenes::Board;
    co_await Seconds(onBoard ? kBoardTransition : kOtherTransition);
    // The controller may have gone during the wait, in which case no one is notified.
    if (self) self->OnTaskCompleted(data);
}

}  // namespace nest
