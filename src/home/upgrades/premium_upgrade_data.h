#pragma once

#include <string>

#include "economy/wallets/cost.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

/// How a decor style is unlocked.
enum class PurchaseType { Rv = 0, Currency = 1 };

/// One alternative look of an upgrade, on its own object under the upgrade's.
class PremiumUpgradeData : public Component {
public:
    /// The style's key in the saves; unique across all rooms.
    std::string SaveName;
    PurchaseType Type = PurchaseType::Rv;
    /// Gem price of a `Currency` style.
    nest::Cost Cost;
    /// The styled object shown instead of the upgrade's base look.
    Handle<Object> ObjectToShow;
};

}  // namespace nest
