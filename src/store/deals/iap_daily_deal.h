#pragma once

#include "engine/core/component.h"

namespace nest {

/// The shop's daily deal: one bundle a day, chosen by the spending band.
// TODO(store): the bundles, the day cycle, the purchase and the card.
class IAPDailyDeal : public Component {
public:
    /// Shows the bundle of the current band and day; called again when remove-ads is bought, since a
    /// bundle may hold it.
    void GetDailyDeal() {}
};

}  // namespace nest
