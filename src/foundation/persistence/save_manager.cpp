/*
 * Chooses at each call between the main save, the event board's part of the event save and its
 * seasonal part, through small helpers that return a reference into the chosen record. The choice
 * rests on a flag set at scene changes and, for room upgrades, on whether the home set shows the
 * event room. A change is made in memory first, then a matching helper writes the file that owns
 * the record, so the helper that picks a record and the one that saves it must test the same
 * conditions.
 */
#include "foundation/persistence/save_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"

namespace nest {

namespace {

PlayerData& Main() {
    return PersistentData::Data();
}

EventBoardSaveData& Board() {
    return EventsController::EventSaveData().EventBoardData;
}

void SaveMain() {
    PersistentData::Save(false, false);
}

void SaveEvent() {
    EventsController::EventSaveData().SaveLocal();
}

/// Writes the event save on the event board, the main save elsewhere.
void SaveBoardTarget() {
    SaveManager::IsEventBoard() ? SaveEvent() : SaveMain();
}

/// Writes the record that room upgrades go to.
void SaveUpgradeTarget() {
    // `||` binds tighter than `?:`, so either condition picks the event save, which holds both
    // event lists that `UpgradeTarget` can return.
    SaveManager::IsEventBoard() || SaveManager::InSeasonalRoom() ? SaveEvent() : SaveMain();
}

// Keep these conditions in step with `SaveUpgradeTarget`; otherwise an upgrade would be added to
// one record while the other file is written.
std::vector<int>& UpgradeTarget() {
    if (SaveManager::IsEventBoard()) return Board().PurchasedUpgrades;
    if (SaveManager::InSeasonalRoom())
        return EventsController::EventSaveData().SeasonalEventData.PurchasedUpgrades;
    return Main().PurchasedUpgrades;
}

// Returns a reference so that callers can add to the count or zero it in place.
int& EnergyPurchasesTarget() {
    return SaveManager::IsEventBoard() ? Board().EnergyPurchases : Main().EnergyPurchases;
}

int& FreeSpaceRVTarget() {
    return SaveManager::IsEventBoard() ? Board().EmptySpaceRVWatched : Main().EmptySpaceRVWatched;
}

// Compares addresses, so another record with equal contents stays, and a record that is not in the
// list changes nothing. The erase may release the last `shared_ptr` to `record`, so it must not be
// used after that.
template <class T>
void RemoveByIdentity(std::vector<std::shared_ptr<T>>& list, const T& record) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.get() == &record; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

SaveManager::State& SaveManager::S() {
    return App::Current().Static<State>();
}

bool SaveManager::IsEventBoard() {
    return S().isEventBoard;
}

void SaveManager::SetEventBoard(bool eventBoard) {
    S().isEventBoard = eventBoard;
}

bool SaveManager::InSeasonalRoom() {
    if (IsEventBoard()) return false;
    // Read without making a scene controller where the scene has none (loading, tests).
    const SceneController* scenes = SceneController::Registered();
    if (!scenes) scenes = App::Current().GetScenes().FindObjectOfType<SceneController>();
    // No controller, no home set or a home set outside the event all give false, which sends
    // upgrades to the main save.
    return scenes && scenes->HomeSet && scenes->HomeSet->InEvent;
}

void SaveManager::Save(bool backupSave, bool ignoreTimer) {
    if (IsEventBoard()) {
        SaveEvent();
        return;
    }
    PersistentData::Save(backupSave, ignoreTimer);
    // Upgrades bought in the seasonal room live in the event save, so writing the main save alone
    // would leave them only in memory.
    if (InSeasonalRoom()) SaveEvent();
}

// Pieces.

std::vector<std::shared_ptr<SavePieceData>>& SaveManager::GetPieceSaves() {
    return IsEventBoard() ? Board().SavePieceData : Main().SavePieceData;
}

void SaveManager::AddPieceSaveData(std::shared_ptr<SavePieceData> data, bool save) {
    GetPieceSaves().push_back(std::move(data));
    if (save) SaveBoardTarget();
}

void SaveManager::RemovePieceSaveData(const SavePieceData& data, bool save) {
    RemoveByIdentity(GetPieceSaves(), data);
    if (save) SaveBoardTarget();
}

// Tasks.

void SaveManager::SetTaskId(int id) {
    if (!IsEventBoard()) Main().CurrentTaskListId = id;
}

int SaveManager::GetTaskId() {
    return IsEventBoard() ? 0 : Main().CurrentTaskListId;
}

std::vector<std::shared_ptr<TaskSaveData>>& SaveManager::GetTaskSaves() {
    return IsEventBoard() ? Board().TaskSaves : Main().TaskSaves;
}

void SaveManager::AddTaskSave(std::shared_ptr<TaskSaveData> task, bool save) {
    GetTaskSaves().push_back(std::move(task));
    if (save) SaveBoardTarget();
}

void SaveManager::RemoveTaskSave(const TaskSaveData& task, bool save) {
    RemoveByIdentity(GetTaskSaves(), task);
    if (save) SaveBoardTarget();
}

void SaveManager::ClearTasks() {
    GetTaskSaves().clear();
}

// Room upgrades.

int SaveManager::GetPurchasedUpgradesCount() {
    return static_cast<int>(UpgradeTarget().size());
}

void SaveManager::AddUpgradeSave(int place, bool save) {
    // Appends without looking for an equal entry: adding 3 twice raises
    // `GetPurchasedUpgradesCount` by 2.
    UpgradeTarget().push_back(place);
    if (save) SaveUpgradeTarget();
}

bool SaveManager::CheckUpgradeUnlocked(int id) {
    const std::vector<int>& upgrades = UpgradeTarget();
    return std::find(upgrades.begin(), upgrades.end(), id) != upgrades.end();
}

// Skips `UpgradeTarget` and pairs `Main` with `SaveMain`, so the place being played has no
// influence.
void SaveManager::AddVacationUpgradeSave(int place, bool save) {
    Main().purchasedVacationUpgrades.push_back(place);
    if (save) SaveMain();
}

bool SaveManager::CheckVacationUpgradeUnlocked(int id) {
    const std::vector<int>& upgrades = Main().purchasedVacationUpgrades;
    return std::find(upgrades.begin(), upgrades.end(), id) != upgrades.end();
}

// Energy.

EnergySaveData& SaveManager::GetEnergyData() {
    return IsEventBoard() ? Board().EnergyData : Main().EnergyData;
}

int SaveManager::GetEnergyPurchases() {
    return EnergyPurchasesTarget();
}

void SaveManager::IncreaseEnergyPurchases(int amount) {
    EnergyPurchasesTarget() += amount;
}

void SaveManager::SetEnergyTimestamp(std::string time) {
    GetEnergyData().RefreshTimestamp = std::move(time);
    SaveBoardTarget();
}

void SaveManager::SetInfiniteEnergyTimestamp(std::string time, int maxTime) {
    EnergySaveData& energy = GetEnergyData();
    energy.InfiniteEnergyTimestamp = std::move(time);
    // For example, 30 minutes are stored as 1800.
    energy.InfiniteMaxTime = maxTime * 60;
    SaveBoardTarget();
}

std::string SaveManager::GetInfiniteEnergyTimestamp() {
    return GetEnergyData().InfiniteEnergyTimestamp;
}

// The nested reset saves before the fields below are cleared, so the closing `SaveBoardTarget` is
// needed to store them.
void SaveManager::ResetEnergyData() {
    ResetFreeSpaceRVWatched();
    EnergySaveData& energy = GetEnergyData();
    energy.RVTimestamp.clear();
    energy.RVUses = 0;
    EnergyPurchasesTarget() = 0;
    SaveBoardTarget();
}

void SaveManager::ResetFreeSpaceRVWatched() {
    FreeSpaceRVTarget() = 0;
    // Goes through `Save` rather than `SaveBoardTarget`, so in the seasonal room the event save is
    // written too.
    Save(false, false);
}

int SaveManager::GetFreeSpaceRVWatched() {
    return FreeSpaceRVTarget();
}

void SaveManager::IncreaseFreeSpaceRVWatched(int amount) {
    FreeSpaceRVTarget() += amount;
}

}  // namespace nest
