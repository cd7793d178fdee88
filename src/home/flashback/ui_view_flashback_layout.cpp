#include "home/flashback/ui_view_flashback_layout.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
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
constexpr float kRibbonWidth = 760;
constexpr float kRibbonY = 250;
// Where the ribbon art's front band lies, as fractions of its height from the bottom.
constexpr float kBandBottom = 0.24f;
constexpr float kBandTop = 0.90f;
constexpr float kCloseGap = 24;
constexpr float kEdge = 40;
constexpr float kRollerGap = 40;
}  // namespace

UIViewFlashback& BuildUIViewFlashback(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    const float height = theme.panel.ribbonHeight;
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewFlashback", kSortOrder);

    // The room fills the screen; the ribbon and the way back sit low, where the board button was.
    RectTransform& ribbon = AddUiChild(canvas, "Ribbon", {kRibbonWidth, height});
    ribbon.anchorMin = ribbon.anchorMax = {0.5f, 0.0f};
    ribbon.anchoredPosition = {-(theme.panel.closeSize + kCloseGap) * 0.5f, kRibbonY};
    AddSlicedArt(ribbon, "kit/ribbon", height);
    RectTransform& titleRect = AddStretchedChild(ribbon, "Title",
                                                 {theme.panel.ribbonTextInset, height * kBandBottom,
                                                  theme.panel.ribbonTextInset, height * (1 - kBandTop)});
    Text& title = AddLabel(titleRect, Strings::Get("FLASHBACK_TITLE"), theme.fonts.title, theme.colors.white,
                           theme.fonts.titleOutline, theme.colors.ribbonLine);
    title.wrap = false;

    KitButton close = BuildCloseButton(canvas);
    close.root->SetName("FlashbackCloseButton");
    close.rect->anchorMin = close.rect->anchorMax = {0.5f, 0.0f};
    close.rect->anchoredPosition = {kRibbonWidth * 0.5f + kCloseGap * 0.5f,
                                    kRibbonY + height * (kBandBottom + kBandTop) * 0.5f - height * 0.5f};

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
