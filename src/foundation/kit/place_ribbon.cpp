/*
 * Lays out a ribbon, its one-line title and a close button from the theme's panel measures, with
 * ribbon and button both hung from the canvas's bottom centre so that their positions can be
 * worked out together.
 */
#include "foundation/kit/place_ribbon.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {
constexpr float kRibbonWidth = 760;
// Where the ribbon art's front band lies, as fractions of its height from the bottom.
constexpr float kBandBottom = 0.24f;
constexpr float kBandTop = 0.90f;
constexpr float kCloseGap = 24;
}  // namespace

PlaceRibbon BuildPlaceRibbon(RectTransform& canvas, float ribbonY, const std::string& title,
                             const std::string& closeName) {
    const Theme& theme = Theme::Get(canvas.GetObject().GetScene().GetApp());
    const float height = theme.panel.ribbonHeight;
    RectTransform& ribbon = AddUiChild(canvas, "Ribbon", {kRibbonWidth, height});
    ribbon.anchorMin = ribbon.anchorMax = {0.5f, 0.0f};
    // Moves left by half the room the button takes. With closeSize 96 the shift is 60: the ribbon
    // spans -440 to 320 and the button 344 to 440, so the pair is centred.
    ribbon.anchoredPosition = {-(theme.panel.closeSize + kCloseGap) * 0.5f, ribbonY};
    AddSlicedArt(ribbon, "kit/ribbon", height);
    RectTransform& titleRect = AddStretchedChild(ribbon, "Title",
                                                 {theme.panel.ribbonTextInset, height * kBandBottom,
                                                  theme.panel.ribbonTextInset, height * (1 - kBandTop)});
    Text& text = AddLabel(titleRect, title, theme.fonts.title, theme.colors.white, theme.fonts.titleOutline,
                          theme.colors.ribbonLine);
    text.wrap = false;

    PlaceRibbon built{.title = &text, .close = BuildCloseButton(canvas)};
    built.close.root->SetName(closeName);
    built.close.rect->anchorMin = built.close.rect->anchorMax = {0.5f, 0.0f};
    // The band's middle lies at 0.57 of the ribbon's height, so the button's centre goes 0.07 of
    // the height above the ribbon's: 14 up for a height of 200.
    built.close.rect->anchoredPosition = {kRibbonWidth * 0.5f + kCloseGap * 0.5f,
                                          ribbonY + height * (kBandBottom + kBandTop) * 0.5f - height * 0.5f};
    return built;
}

}  // namespace nest
