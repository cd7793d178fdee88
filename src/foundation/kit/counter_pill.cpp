/*
 * Lays a pill between an icon and an optional plus button, each of which covers half its own width
 * of the pill's ends. The given width spans the whole counter, so the pill gets what remains. The
 * parts are added from back to front: pill, amount, icon, plus.
 */
#include "foundation/kit/counter_pill.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

CounterPill BuildCounterPill(RectTransform& parent, const std::string& icon, const std::string& value,
                             float width, bool plusButton) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const auto& w = theme.widgets;
    // The tallest part sets the height, so the root's rect encloses the icon and the plus as well
    // as the pill.
    const float height = std::max({w.pillIconSize, plusButton ? w.pillPlusSize : 0.0f, w.pillHeight});
    CounterPill counter;
    RectTransform& rect = AddUiChild(parent, "Counter", {width, height});
    counter.root = rect.GetObject();
    counter.rect = rect;

    // The pill runs from under the icon's middle to under the plus's middle.
    const float left = w.pillIconSize * 0.5f;
    const float right = plusButton ? w.pillPlusSize * 0.5f : 0.0f;
    // With a width of 300, an icon of 80 and a plus of 60, the pill is 300 - 40 - 30 = 230 wide.
    // Its pivot is on the left end, so the position below is that end and not the middle.
    RectTransform& pillRect = AddUiChild(rect, "Pill", {width - left - right, w.pillHeight});
    pillRect.anchorMin = pillRect.anchorMax = {0.0f, 0.5f};
    pillRect.pivot = {0.0f, 0.5f};
    pillRect.anchoredPosition = {left, 0};
    counter.pill = AddRaisedShape(pillRect, Lift::Control, theme.colors.pill, w.pillHeight * 0.5f,
                                  w.lineWidth, theme.colors.pillLine);

    // The amount fills what the icon and the plus leave of the pill.
    const float end = plusButton ? right + w.lineWidth : w.pillHeight * 0.35f;
    // The left inset clears the icon's half that lies over the pill. On the right it clears the
    // plus's half, or without a plus keeps the amount off the rounded end.
    RectTransform& valueRect = AddStretchedChild(pillRect, "Value", {left + w.lineWidth, 0, end, 0});
    Text& text = AddLabel(valueRect, value, theme.fonts.counter, theme.colors.cocoa);
    text.wrap = false;
    counter.value = text;

    RectTransform& iconRect = AddUiChild(rect, "Icon", {w.pillIconSize, w.pillIconSize});
    iconRect.anchorMin = iconRect.anchorMax = {0.0f, 0.5f};
    iconRect.anchoredPosition = {w.pillIconSize * 0.5f, 0};
    counter.icon = AddPicture(iconRect, icon, w.pillIconSize);

    if (plusButton) {
        counter.plus = BuildButton(rect, {.style = ButtonStyle::Green,
                                          .icon = "kit/plus",
                                          .size = {w.pillPlusSize, w.pillPlusSize},
                                          .round = true});
        counter.plus.root->SetName("PlusButton");
        counter.plus.rect->anchorMin = counter.plus.rect->anchorMax = {1.0f, 0.5f};
        counter.plus.rect->anchoredPosition = {-w.pillPlusSize * 0.5f, 0};
    }
    return counter;
}

}  // namespace nest
