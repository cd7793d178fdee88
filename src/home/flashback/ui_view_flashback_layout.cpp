#include "home/flashback/ui_view_flashback_layout.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/place_ribbon.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/decor/change_decor_button.h"
#include "home/decor/change_decor_button_layout.h"
#include "home/flashback/ui_view_flashback.h"

namespace nest {

namespace {
// Over the home screen (10), under the top bar (30).
constexpr int kSortOrder = 12;
constexpr float kRibbonY = 250;
constexpr float kEdge = 40;
constexpr float kRollerGap = 40;
}  // namespace

UIViewFlashback& BuildUIViewFlashback(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewFlashback", kSortOrder);

    // The room fills the screen; the ribbon and the way back sit low, where the board button was.
    const KitButton close =
        BuildPlaceRibbon(canvas, kRibbonY, Strings::Get("FLASHBACK_TITLE"), "FlashbackCloseButton").close;

    // The earlier room can be restyled too: the change-decor button stands at the right edge, above
    // the way back.
    auto& roller = *BuildChangeDecorButton(canvas, canvas, false).GetObject().GetComponent<RectTransform>();
    roller.GetObject().SetName("FlashbackChangeDecorButton");
    roller.anchorMin = roller.anchorMax = {1.0f, 0.0f};
    roller.anchoredPosition = {-kEdge - roller.sizeDelta.x * 0.5f,
                               close.rect->anchoredPosition.y + theme.panel.closeSize * 0.5f + kRollerGap +
                                   roller.sizeDelta.y * 0.5f};

    auto& view = canvas.GetObject().AddComponent<UIViewFlashback>();
    view.CloseButton = close.button;
    return view;
}

}  // namespace nest
