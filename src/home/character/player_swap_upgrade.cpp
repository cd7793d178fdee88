#include "home/character/player_swap_upgrade.h"

#include "home/character/player_holder.h"
#include "home/rooms/room_settings.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_data.h"

namespace nest {

void PlayerSwapUpgrade::Start() {
    // Runs after the holder's own first spawn (the holder is made before any room), so a swap
    // already bought replaces the room's model rather than being replaced by it.
    // A room shown outside the game, as in the gallery's pictures, has no purchases to hear.
    UpgradeController* upgrades = UpgradeController::Registered();
    if (!upgrades) return;
    subscription_ = upgrades->OnUpgradePurchased.Add(*this, [this](UpgradeData& data) { SwapModel(data); });
    if (UpgradeToSwap && UpgradeToSwap->Unlocked) SwapModel(*UpgradeToSwap);
}

void PlayerSwapUpgrade::SwapModel(UpgradeData& data) {
    if (swapped_ || &data != UpgradeToSwap.Get() || !InCurrentRoom()) return;
    swapped_ = true;
    PlayerHolder::Instance().SpawnModel(ModelToSwap);
    if (auto* upgrades = UpgradeController::Registered()) upgrades->OnUpgradePurchased.Remove(subscription_);
}

bool PlayerSwapUpgrade::InCurrentRoom() const {
    const RoomSettings* mine = GetObject().GetComponentInParent<RoomSettings>();
    return !mine || mine == PlayerHolder::Instance().CurrentRoom();
}

}  // namespace nest
