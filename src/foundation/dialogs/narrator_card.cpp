/*
 * Builds two decorations from the theme of the app that owns the given rectangle: a bordered,
 * shadowed card put on that rectangle itself, and a round badge added as a new child with a
 * picture inside.
 */
#include "foundation/dialogs/narrator_card.h"

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {
constexpr const char* kNarratorFace = "emoji:1F423";
constexpr float kFaceShare = 0.72f;
constexpr float kRimShare = 1.5f;  // of the theme's line width
}  // namespace

RoundedRect& AddNarratorCardShape(RectTransform& rect) {
    const Theme& theme = Theme::Get(rect.GetApp());
    RoundedRect& card = AddShape(rect, theme.colors.cream, theme.panel.cornerRadius, theme.panel.borderWidth,
                                 theme.colors.cocoa);
    card.shadow = true;
    card.shadowColor = theme.colors.shadow;
    card.shadowOffset = theme.shadow.offset;
    card.shadowSoftness = theme.shadow.softness;
    return card;
}

RectTransform& AddNarratorBadge(RectTransform& parent, float size) {
    const Theme& theme = Theme::Get(parent.GetApp());
    RectTransform& badge = AddUiChild(parent, "Narrator", glm::vec2(size));
    // A corner radius of half the size turns the square into a circle.
    AddShape(badge, theme.colors.creamShade, size * 0.5f, theme.widgets.lineWidth * kRimShare,
             theme.colors.cocoa);
    // The face scales with the badge: a size of 150 gives a picture of 108, which leaves 21 units
    // around it.
    RectTransform& face = AddUiChild(badge, "Face", glm::vec2(size * kFaceShare));
    AddPicture(face, kNarratorFace, size * kFaceShare);
    return badge;
}

}  // namespace nest
