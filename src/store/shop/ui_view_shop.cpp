#include "store/shop/ui_view_shop.h"

#include "board/board_screen/ui_view_board.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/strings.h"

namespace nest {

namespace {
/// Where the gems message rises while there is no shop to show it over: the middle of the screen.
constexpr glm::vec2 kMessageAnchor{0.5f, 0.5f};

void TellGemsNeeded(glm::vec3 point) {
    if (UIViewBoard* board = UIViewBoard::Instance())
        board->ShowMessage(Strings::Get("NEED_GEMS"), point, false);
}
}  // namespace

void UIViewShop::OpenShop(OpenType type, std::string currentView, std::string sku) {
    // TODO(store): open the shop itself; until then the player is told why nothing was bought.
    Analytics::DDNA_LogEvent_storeview(type, currentView, sku);
    if (type != OpenType::pop_up) return;
    glm::vec3 point{540, 1170, 0};
    if (const auto* rect = GetComponent<RectTransform>()) {
        const glm::vec2 size = rect->Size();
        point = {size.x * kMessageAnchor.x, size.y * kMessageAnchor.y, 0};
    }
    TellGemsNeeded(point);
}

void UIViewShop::ScrollToGems(Transform& from) {
    // TODO(store): scroll to the gem packs over 0.5 s. While the shop cannot open, `OpenShop` has
    // already told the player, so the message is shown here only over an open shop.
    if (!IsOpen()) return;
    const auto* rect = from.GetObject().GetComponent<RectTransform>();
    TellGemsNeeded(rect ? glm::vec3(rect->CanvasCenter(), 0) : from.Position());
}

void UIViewShop::OpenPopup(const std::string& currentView) {
    if (UIViewShop* shop = Instance()) shop->OpenShop(OpenType::pop_up, currentView, "");
}

}  // namespace nest
