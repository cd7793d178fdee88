/*
 * Stacks a rounded base, a header plate with gloss and title, and an empty body that the caller
 * fills through the returned handle. The header and body are placed from one inset, twice the line
 * width, so a change to the line moves both together.
 */
#include "foundation/kit/card.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

Card BuildCard(RectTransform& parent, glm::vec2 size, const std::string& title, glm::vec4 headerColor) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const auto& w = theme.widgets;
    Card card;
    RectTransform& rect = AddUiChild(parent, "Card", size);
    card.root = rect.GetObject();
    card.rect = rect;
    card.shape = AddRaisedShape(rect, Lift::Control, theme.colors.cream, w.cornerRadius, w.lineWidth,
                                theme.colors.cocoa);

    // The header is a plate inside the card's line, so that its round corners follow the card's.
    const float inset = w.lineWidth * 2;
    RectTransform& headerRect = AddUiChild(rect, "Header", {size.x - 2 * inset, w.cardHeaderHeight});
    headerRect.anchorMin = headerRect.anchorMax = {0.5f, 1.0f};
    headerRect.anchoredPosition = {0, -inset - w.cardHeaderHeight * 0.5f};
    // An alpha of 0 stands for "no colour given", so a fully transparent header cannot be asked
    // for.
    card.header =
        AddShape(headerRect, headerColor.a > 0 ? headerColor : theme.colors.header, w.cornerRadius - inset);
    RectTransform& glossRect = AddStretchedChild(
        headerRect, "Gloss",
        {inset * 1.5f, w.cardHeaderHeight * (1 - theme.button.glossDepth), inset * 1.5f, inset * 0.6f});
    AddShape(glossRect, theme.colors.gloss, (w.cardHeaderHeight * 0.45f - inset * 0.6f) * 0.5f);

    RectTransform& titleRect = AddStretchedChild(headerRect, "Title", {inset * 2, 4, inset * 2, 4});
    Text& text = AddLabel(titleRect, title, theme.fonts.body, theme.colors.white, theme.fonts.labelOutline,
                          theme.colors.cocoa);
    text.wrap = false;
    card.title = text;

    // Insets run left, bottom, right, top. With an inset of 8 and a header 60 high, the header
    // ends 68 below the card's top and the body starts at 76.
    card.body =
        AddStretchedChild(rect, "Body", {inset * 2, inset * 2, inset * 2, inset * 2 + w.cardHeaderHeight});
    return card;
}

}  // namespace nest
