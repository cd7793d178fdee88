#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"
#include "online/analytics/analytics.h"

namespace nest {

class Button;
class CanvasGroup;
class IAPDailyDeal;
class ItemShopController;
class Object;
class RectTransform;
class ScrollView;
class Transform;

/// The shop's sections, top to bottom. Each feature builds its card in its own holder.
enum class ShopSection {
    SpecialOffer,
    Holiday,
    DailyDeal,
    WeekendDeal,
    TrustFund,
    ItemShop,
    PermBundle,
    RemoveAds,
    GemPacks,
    Restore,
    Count,
};

/// The shop: one scrolling list of the store's cards, from the timed offers at the top to the gem
/// packs at the foot.
// TODO(store): the cards, the opening position, the badges and the scrolling.
class UIViewShop : public UIView<UIViewShop> {
public:
    using OpenType = Analytics::OpenType;

    Handle<IAPDailyDeal> DailyDeal;
    Handle<ItemShopController> ItemShop;
    Handle<RectTransform> ItemShopParent;
    Handle<Button> CloseButton;
    Handle<ScrollView> Scroll;
    Handle<nest::CanvasGroup> CanvasGroup;
    Handle<Object> RemoveAdsView;
    std::vector<Handle<Object>> ShopNotifications;
    /// The holders of the list, by `ShopSection`. A holder is as tall as its feature sets it; an
    /// inactive one takes no room.
    std::array<Handle<RectTransform>, static_cast<std::size_t>(ShopSection::Count)> Sections;

    /// Opens the shop and reports the store view with the caller's view name and product id.
    void OpenShop(OpenType type, std::string currentView, std::string sku);
    /// Tells the player at `from` that gems are needed and scrolls the open shop to its gem packs.
    /// Callers run it 0.35 s after `OpenShop`.
    void ScrollToGems(Transform& from);
    void ScrollToItemShop();
    void ToggleRaycasts(bool on);
    void ToggleScroll(bool on);
    void ToggleShopNotification(bool on);
    /// `OpenShop` on the scene's shop, if there is one.
    static void OpenPopup(const std::string& currentView);
    /// The holder of `section`; null when the scene has no shop.
    static RectTransform* Section(ShopSection section);

    void Init(UIController& uiController) override;
};

/// Builds the shop's screen and its empty section holders under the UI root.
UIViewShop& BuildUIViewShop(Object& uiRoot);

}  // namespace nest
