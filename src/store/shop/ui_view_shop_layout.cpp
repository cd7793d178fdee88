#include "store/shop/ui_view_shop.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/scroll_list.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {
constexpr int kSortOrder = 45;
constexpr glm::vec2 kPanelSize{1000, 1900};
constexpr float kListGap = 36;
constexpr float kListPad = 30;
constexpr const char* kSectionNames[] = {"SpecialOffer", "Holiday",  "DailyDeal",  "WeekendDeal",
                                         "TrustFund",    "ItemShop", "PermBundle", "RemoveAds",
                                         "GemPacks",     "Restore"};
}  // namespace

UIViewShop& BuildUIViewShop(Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewShop", kSortOrder);
    PopupFrame frame = BuildPopup(canvas, {.title = Strings::Get("SHOP_TITLE"), .size = kPanelSize});
    auto& view = canvas.GetObject().AddComponent<UIViewShop>();
    view.CloseButton = frame.close.button;
    view.CanvasGroup = frame.group;

    RectTransform& area = AddStretchedChild(*frame.body, "Scroll");
    ScrollList list = AddVerticalScrollList(area, kListGap, kListPad);
    list.scroll->horizontal = false;
    view.Scroll = Handle<ScrollView>(list.scroll);
    for (std::size_t i = 0; i < view.Sections.size(); ++i) {
        RectTransform& holder = AddUiChild(*list.list, kSectionNames[i], {area.Size().x, 0});
        holder.GetObject().SetActive(false);
        view.Sections[i] = Handle<RectTransform>(&holder);
    }
    return view;
}

}  // namespace nest
