#pragma once

#include "foundation/framework/singleton.h"

namespace nest {

/// Sells the renovation upgrades of the room on show.
// TODO(home): the upgrades, their dynamic prices and `OnUpgradePurchased`.
class UpgradeController : public Singleton<UpgradeController> {
public:
    /// Whether the player can pay for an upgrade that is open to buy.
    bool CanAffordCheck() const { return false; }
};

}  // namespace nest
