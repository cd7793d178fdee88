/*
 * Builds the kit's three text styles the same way: the theme comes from the parent's app, a named
 * child gets the asked size, and AddLabel fills it with a font size and colour from that theme.
 */
#include "foundation/kit/labels.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

Handle<Text> BuildBodyText(RectTransform& parent, const std::string& text, glm::vec2 size) {
    const Theme& theme = Theme::Get(parent.GetApp());
    return AddLabel(AddUiChild(parent, "Body", size), text, theme.fonts.body, theme.colors.cocoa);
}

Handle<Text> BuildTitleText(RectTransform& parent, const std::string& text, glm::vec2 size,
                            glm::vec4 outline) {
    const Theme& theme = Theme::Get(parent.GetApp());
    // Of the three, only the title has an outline: its width comes from the theme, its colour from
    // the caller.
    return AddLabel(AddUiChild(parent, "Title", size), text, theme.fonts.title, theme.colors.white,
                    theme.fonts.titleOutline, outline);
}

Handle<Text> BuildCaption(RectTransform& parent, const std::string& text, glm::vec2 size) {
    const Theme& theme = Theme::Get(parent.GetApp());
    return AddLabel(AddUiChild(parent, "Caption", size), text, theme.fonts.caption, theme.colors.cocoaSoft);
}

}  // namespace nest
