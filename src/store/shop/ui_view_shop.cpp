#include "store/shop/ui_view_shop.h"

#include "board/board_screen/ui_view_board.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/localization/strings.h"

namespace nest {

void UIViewShop::Init(UIController& uiController) {
    UIView<UIViewShop>::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
}

void UIViewShop::OpenShop(OpenType type, std::string currentView, std::string sku) {
    Open();
    Analytics::DDNA_LogEvent_storeview(type, currentView, sku);
}

void UIViewShop::ScrollToGems(Transform& from) {
    // TODO(store): scroll to the gem packs over 0.5 s.
    const auto* rect = from.GetObject().GetComponent<RectTransform>();
    if (UIViewBoard* board = UIViewBoard::Instance())
        board->ShowMessage(Strings::Get("NEED_GEMS"),
                           rect ? glm::vec3(rect->CanvasCenter(), 0) : from.Position(), false);
}

void UIViewShop::ScrollToItemShop() {}

void UIViewShop::ToggleRaycasts(bool on) {
    if (CanvasGroup) CanvasGroup->blocksRaycasts = on;
}

void UIViewShop::ToggleScroll(bool on) {
    if (Scroll) Scroll->SetEnabled(on);
}

void UIViewShop::ToggleShopNotification(bool on) {
    for (const auto& badge : ShopNotifications)
        if (badge) badge->SetActive(on);
}

void UIViewShop::OpenPopup(const std::string& currentView) {
    if (UIViewShop* shop = Instance()) shop->OpenShop(OpenType::pop_up, currentView, "");
}

RectTransform* UIViewShop::Section(ShopSection section) {
    UIViewShop* shop = Instance();
    return shop ? shop->Sections[static_cast<std::size_t>(section)].Get() : nullptr;
}

}  // namespace nest
