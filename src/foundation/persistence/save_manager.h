#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/records/energy_save_data.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/records/task_save_data.h"

namespace nest {

/// Sends each read and write of pieces, tasks, upgrades and energy to the record of the place being
/// played: the main save, the event board's part of the event save, or (for room upgrades) the
/// seasonal part while the home set shows the seasonal room. The calling code never asks where it runs.
///
/// The target is chosen again at every call, so a record replaced whole is picked up at once.
/// References handed out point into a record that can be replaced: use them at once, never keep them.
/// An operation with a `save` argument writes its target only when it is true. Main thread only.
class SaveManager {
public:
    /// True while the event-board scene is the loaded scene.
    static bool IsEventBoard();
    /// Set when a scene change is activated: true for the event board, false for any other scene.
    static void SetEventBoard(bool eventBoard);
    /// Whether the home set shows the seasonal event room (and not on the event board).
    static bool InSeasonalRoom();

    /// Off the event board the main save (with the cloud copy when asked), and also the event save
    /// while the seasonal room is shown; on the event board the event save alone, never to the cloud.
    static void Save(bool backupSave, bool ignoreTimer);

    // Pieces.

    /// The pieces of the board in play.
    static std::vector<std::shared_ptr<SavePieceData>>& GetPieceSaves();
    static void AddPieceSaveData(std::shared_ptr<SavePieceData> data, bool save);
    /// Removes that very record (found by identity, not by value).
    static void RemovePieceSaveData(const SavePieceData& data, bool save);

    // Tasks.

    /// Ignored on the event board, whose task list index is always 0. Does not write.
    static void SetTaskId(int id);
    static int GetTaskId();
    static std::vector<std::shared_ptr<TaskSaveData>>& GetTaskSaves();
    static void AddTaskSave(std::shared_ptr<TaskSaveData> task, bool save);
    /// Removes that very record (found by identity).
    static void RemoveTaskSave(const TaskSaveData& task, bool save);
    /// Does not write.
    static void ClearTasks();

    // Room upgrades: the event board's, the seasonal room's or the main room's.

    static int GetPurchasedUpgradesCount();
    static void AddUpgradeSave(int place, bool save);
    static bool CheckUpgradeUnlocked(int id);
    /// Vacation upgrades always go to the main save.
    static void AddVacationUpgradeSave(int place, bool save);
    static bool CheckVacationUpgradeUnlocked(int id);

    // Energy.

    static EnergySaveData& GetEnergyData();
    static int GetEnergyPurchases();
    /// Does not write.
    static void IncreaseEnergyPurchases(int amount);
    static void SetEnergyTimestamp(std::string time);
    /// `maxTime` in minutes; stored in seconds.
    static void SetInfiniteEnergyTimestamp(std::string time, int maxTime);
    static std::string GetInfiniteEnergyTimestamp();
    /// Clears the free-space video count (writing through `Save`), the refill screen's video time
    /// and uses and the energy purchase count, and writes the target.
    static void ResetEnergyData();
    /// Clears the free-space video count, then `Save(false, false)`.
    static void ResetFreeSpaceRVWatched();
    static int GetFreeSpaceRVWatched();
    /// Does not write.
    static void IncreaseFreeSpaceRVWatched(int amount);

private:
    struct State {
        bool isEventBoard = false;
    };
    static State& S();
};

}  // namespace nest
