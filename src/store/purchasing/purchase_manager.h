#pragma once

#include <string>

#include "engine/core/event.h"
#include "foundation/framework/singleton.h"

namespace nest {

/// The purchase layer: buys, verifies and grants store products, and tells the game how each
/// purchase goes.
// TODO(store): the store connection, verification and grants; for now only the events exist.
class PurchaseManager : public Singleton<PurchaseManager> {
public:
    Event<> OnPurchaseStarted;
    /// With the store's failure reason.
    Event<const std::string&> OnPurchaseItemFailed;
    Event<> OnPurchaseSuccess;
};

}  // namespace nest
