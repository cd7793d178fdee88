/*
 * Sets a picture and a one-line text side by side and returns handles to both. Nothing here ticks:
 * the text stays as given until the caller writes a new one through its handle.
 */
#include "foundation/kit/countdown_label.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

CountdownLabel BuildCountdownLabel(RectTransform& parent, glm::vec2 size, const std::string& text,
                                   bool onColour, const std::string& icon) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const float iconSize = theme.widgets.countdownIconSize;
    CountdownLabel label;
    RectTransform& rect = AddUiChild(parent, "Countdown", size);
    label.root = rect.GetObject();
    label.rect = rect;

    RectTransform& iconRect = AddUiChild(rect, "Icon", {iconSize, iconSize});
    iconRect.anchorMin = iconRect.anchorMax = {0.0f, 0.5f};
    iconRect.anchoredPosition = {iconSize * 0.5f, 0};
    label.icon = AddPicture(iconRect, icon, iconSize);

    // With an icon of 40 and a gap of 8 the text starts at 48, so a size narrower than that leaves
    // it no room.
    RectTransform& textRect = AddStretchedChild(rect, "Time", {iconSize + theme.button.iconGap, 0, 0, 0});
    Text& time = onColour ? AddLabel(textRect, text, theme.fonts.caption, theme.colors.white,
                                     theme.fonts.labelOutline, theme.colors.cocoa)
                          : AddLabel(textRect, text, theme.fonts.caption, theme.colors.cocoa);
    // Left alignment keeps the text's start beside the icon while its length changes.
    time.horizontal = HorizontalAlign::Left;
    time.wrap = false;
    label.text = time;
    return label;
}

}  // namespace nest
