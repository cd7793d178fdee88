/*
 * Loads the unlock flag, switches the game to the vacation scene and can put vacation progress
 * back to its start. Only the registered instance loads the save and closes the set.
 */
#include "home/vacation/vacation_controller.h"

#include <algorithm>

#include "board/merge/merge_piece_controller.h"
#include "economy/energy/energy_manager.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/album/ui_view_album.h"
#include "home/vacation/vacation_set.h"
#include "home/vacation/vacation_upgrade_controller.h"

namespace nest {

void VacationController::Awake() {
    Singleton::Awake();
    // A duplicate stops here and leaves the save and the set alone.
    if (Registered() != this) return;
    saveData = VacationSaveData::Load();
    // The qualified call runs the base class's Close directly, bypassing virtual dispatch.
    if (vacationSet) vacationSet->Set::Close();
}

void VacationController::UnlockVacation() {
    saveData->unlocked = true;
    saveData->SaveLocal();
    if (UIViewAlbum* album = UIViewAlbum::Instance()) album->RefreshVacation(true);
}

void VacationController::OpenVacation() {
    if (vacationSet) vacationSet->LoadRoom();
    SceneController::Instance().SetScene(GameScenes::Vacation);
    // Setup runs last, after the room is loaded and the scene is set.
    VacationUpgradeController::Instance().Setup();
}

void VacationController::Reset() {
    VacationUpgradeController& upgrades = VacationUpgradeController::Instance();
    upgrades.ClearVacationSaves();
    upgrades.CheckVacationUpgradeStatus();
    PlayerData& data = PersistentData::Data();
    data.vacationUpgradeMilestone = 0;
    data.energyLimit = kBaseEnergyLimit;
    if (MergePieceController* merge = MergePieceController::Registered())
        merge->EnergyData.EnergyLimit = kBaseEnergyLimit;
    // Energy is only ever lowered: 130 becomes 100, while 40 stays 40.
    EnergyManager::DebugSetEnergy(std::min(kBaseEnergyLimit, data.Energy));
    PersistentData::Save(false, false);
}

}  // namespace nest
