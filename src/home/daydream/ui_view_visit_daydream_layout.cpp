#include "home/daydream/ui_view_visit_daydream_layout.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/daydream/ui_view_visit_daydream.h"

namespace nest {

namespace {
// Over the sets, under the top bar (30).
constexpr int kSortOrder = 12;
constexpr float kRibbonWidth = 760;
constexpr float kRibbonY = 330;
// Where the ribbon art's front band lies, as fractions of its height from the bottom.
constexpr float kBandBottom = 0.24f;
constexpr float kBandTop = 0.90f;
constexpr float kCloseGap = 24;
}  // namespace

UIViewVisitDaydream& BuildUIViewVisitDaydream(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    const float height = theme.panel.ribbonHeight;
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewVisitDaydream", kSortOrder);

    RectTransform& ribbon = AddUiChild(canvas, "Ribbon", {kRibbonWidth, height});
    ribbon.anchorMin = ribbon.anchorMax = {0.5f, 0.0f};
    ribbon.anchoredPosition = {-(theme.panel.closeSize + kCloseGap) * 0.5f, kRibbonY};
    AddSlicedArt(ribbon, "kit/ribbon", height);
    RectTransform& titleRect = AddStretchedChild(ribbon, "Title",
                                                 {theme.panel.ribbonTextInset, height * kBandBottom,
                                                  theme.panel.ribbonTextInset, height * (1 - kBandTop)});
    Text& title = AddLabel(titleRect, "", theme.fonts.title, theme.colors.white, theme.fonts.titleOutline,
                           theme.colors.ribbonLine);
    title.wrap = false;

    KitButton close = BuildCloseButton(canvas);
    close.root->SetName("DaydreamCloseButton");
    close.rect->anchorMin = close.rect->anchorMax = {0.5f, 0.0f};
    close.rect->anchoredPosition = {kRibbonWidth * 0.5f + kCloseGap * 0.5f,
                                    kRibbonY + height * (kBandBottom + kBandTop) * 0.5f - height * 0.5f};

    auto& view = canvas.GetObject().AddComponent<UIViewVisitDaydream>();
    view.CloseButton = close.button;
    view.Title = Handle<Text>(&title);
    return view;
}

}  // namespace nest
