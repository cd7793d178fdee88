#pragma once

#include <string>

namespace nest {

/// One special offer of the store's table (starter pack, energy flash sales, milestones, deals).
// TODO(store): the offer table, its products and the offer pop-up.
class IAPSpecialOffer {
public:
    /// The offer at `index` of the special-offer table; null until the table exists.
    static IAPSpecialOffer* GetOffer(int /*index*/) { return nullptr; }
    /// Shows the offer as a pop-up; `priorLocation` names the screen it came from for analytics.
    void GiveOffer(const std::string& /*priorLocation*/) {}
};

}  // namespace nest
