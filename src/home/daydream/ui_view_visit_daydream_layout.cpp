/*
 * Assembles the visit overlay from a canvas and a ribbon, then hands the ribbon's button and title
 * to the view, which drives them from then on.
 */
#include "home/daydream/ui_view_visit_daydream_layout.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/place_ribbon.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/daydream/ui_view_visit_daydream.h"

namespace nest {

namespace {
// Over the sets, under the top bar (30).
constexpr int kSortOrder = 12;
constexpr float kRibbonY = 330;
}  // namespace

UIViewVisitDaydream& BuildUIViewVisitDaydream(Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewVisitDaydream", kSortOrder);

    const PlaceRibbon ribbon = BuildPlaceRibbon(canvas, kRibbonY, "", "DaydreamCloseButton");

    auto& view = canvas.GetObject().AddComponent<UIViewVisitDaydream>();
    view.CloseButton = ribbon.close.button;
    // On opening, the view writes the visited puzzle's name through this handle.
    view.Title = Handle<Text>(ribbon.title);
    return view;
}

}  // namespace nest
