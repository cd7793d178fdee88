#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/popup_frame.h"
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
class UIViewShop : public UIView<UIViewShop> {
public:
    using OpenType = Analytics::OpenType;

    /// How long the list takes to glide down to the gem packs.
    static constexpr float kGemScrollSeconds = 0.5f;
    /// How long the list takes to glide down to the item shop.
    static constexpr float kItemShopScrollSeconds = 1.0f;
    /// The panel counts as grown in once its pop-in has scaled it this far.
    static constexpr float kGrownScale = 0.05f;

    Handle<IAPDailyDeal> DailyDeal;
    Handle<ItemShopController> ItemShop;
    Handle<RectTransform> ItemShopParent;
    Handle<Button> CloseButton;
    Handle<ScrollView> Scroll;
    Handle<nest::CanvasGroup> CanvasGroup;
    Handle<Object> RemoveAdsView;
    /// The badges on the shop's entry buttons; the first two decide where the shop opens.
    std::vector<Handle<Object>> ShopNotifications;
    /// The holders of the list, by `ShopSection`. A holder is as tall as its feature sets it; an
    /// inactive one takes no room.
    std::array<Handle<RectTransform>, static_cast<std::size_t>(ShopSection::Count)> Sections;
    PopupFrame Frame;

    /// Opens the shop and reports the store view with the caller's view name and product id.
    void OpenShop(OpenType type, std::string currentView, std::string sku);
    /// Tells the player at `from` that gems are needed and scrolls the open shop to its gem packs.
    /// Callers run it 0.35 s after `OpenShop`.
    void ScrollToGems(Transform& from);
    /// Waits for the panel to grow in, then glides from the top down to the item shop.
    void ScrollToItemShop();
    void ToggleRaycasts(bool on);
    void ToggleScroll(bool on);
    void ToggleShopNotification(bool on);
    /// `OpenShop` on the scene's shop, if there is one.
    static void OpenPopup(const std::string& currentView);
    /// The holder of `section`; null when the scene has no shop.
    static RectTransform* Section(ShopSection section);

    void Init(UIController& uiController) override;

protected:
    void OnOpen() override;

private:
    static Routine<> SetPositionWhenGrown(Handle<UIViewShop> self, float position);
    static Routine<> AutoScroll(Handle<UIViewShop> self, float endPos, float duration);
    static Routine<> ScrollToItemShopWhenGrown(Handle<UIViewShop> self);
    bool Grown() const;
    void SetPosition(float position);

    RoutineHandle opening_;
    RoutineHandle scrolling_;
};

/// Builds the shop's screen, its section holders and the cards it sells itself under the UI root.
UIViewShop& BuildUIViewShop(Object& uiRoot);
/// Puts a badge on each of the shop's entry buttons, in order; the item shop shows them on refresh.
void AddShopBadges(UIViewShop& shop, const std::vector<RectTransform*>& entries);

}  // namespace nest
