#pragma once

#include <string>

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"
#include "online/analytics/analytics.h"

namespace nest {

class Transform;

/// The shop: gem packs, remove-ads, deals and the gem item shop.
// TODO(store): the shop itself; until it exists, opening it tells the player that gems are needed.
class UIViewShop : public UIView<UIViewShop> {
public:
    using OpenType = Analytics::OpenType;

    /// Opens the shop and reports the store view with the caller's view name and product id.
    void OpenShop(OpenType type, std::string currentView, std::string sku);
    /// Tells the player at `from` that gems are needed and scrolls the open shop to its gem packs.
    /// Callers run it 0.35 s after `OpenShop`.
    void ScrollToGems(Transform& from);
    /// `OpenShop` on the scene's shop, if there is one.
    static void OpenPopup(const std::string& currentView);
};

}  // namespace nest
