/*
 * Builds a pulsing marker on a parent's top-right corner and fits it to its number. BuildBadge
 * makes the shape and an empty label, then leaves text and size to SetBadgeCount, which also
 * serves later changes. The pulse runs on the badge's own root, so a new count does not restart
 * it.
 */
#include "foundation/kit/badge.h"

#include <algorithm>
#include <string>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {
constexpr int kMostShown = 99;  // more reads as "99+"
}

Badge BuildBadge(RectTransform& parent, int count) {
    const Theme& theme = Theme::Get(parent.GetApp());
    Badge badge;
    RectTransform& rect = AddUiChild(parent, "Badge", glm::vec2(theme.widgets.badgeSize));
    rect.anchorMin = rect.anchorMax = {1.0f, 1.0f};
    // Pulls the badge in from the corner: at a size of 50 the offset is 10 left and 10 down.
    rect.anchoredPosition = {-theme.widgets.badgeSize * 0.2f, -theme.widgets.badgeSize * 0.2f};
    badge.root = rect.GetObject();
    badge.rect = rect;
    badge.dot = AddRaisedShape(rect, Lift::Control, theme.colors.badge, theme.widgets.badgeSize,
                               theme.widgets.lineWidth * 0.8f, theme.colors.badgeLine);
    badge.dot->raycastTarget = false;  // a tap goes to what the badge sits on

    RectTransform& countRect = AddStretchedChild(rect, "Count", {6, 2, 6, 2});
    Text& text = AddLabel(countRect, "", theme.fonts.badge, theme.colors.white,
                          theme.fonts.labelOutline * 0.5f, theme.colors.cocoa);
    text.wrap = false;
    badge.count = text;
    // Writes through the label and rect handles, so both must be set by now.
    SetBadgeCount(badge, count);

    const float pulse = 1.0f + theme.motion.punchScale;
    parent.GetApp()
        .GetTweens()
        .Scale(badge.root, pulse, theme.motion.punchSeconds * 2)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    return badge;
}

void SetBadgeCount(const Badge& badge, int count) {
    const auto& w = Theme::Get().widgets;
    const std::string text = count > kMostShown ? std::to_string(kMostShown) + "+" : std::to_string(count);
    badge.count->text = count > 0 ? text : "";
    float width = w.dotSize;
    // Measures the text assigned just above. With a badge size of 50, text 20 wide stays at 50,
    // and text 40 wide gives a pill of 65.
    if (count > 0) width = std::max(w.badgeSize, badge.count->PreferredSize().x + w.badgeSize * 0.5f);
    badge.rect->sizeDelta = {width, count > 0 ? w.badgeSize : w.dotSize};
}

}  // namespace nest
