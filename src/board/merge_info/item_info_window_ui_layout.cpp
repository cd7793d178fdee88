/*
 * Builds the object tree of one level card and then hands its parts to an `ItemInfoWindowUI`,
 * whose `Show` fills them in later. Picture and question mark are separate children, so that one
 * can be switched off while the other shows.
 */
#include "board/merge_info/item_info_window_ui_layout.h"

#include "board/merge_info/item_info_window_ui.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {

constexpr float kCardIcon = 140;
constexpr float kQuestionSize = 100;
constexpr float kArrowSize = 36;
constexpr glm::vec4 kHighlight{1.0f, 0.86f, 0.45f, 1.0f};
constexpr const char* kQuestionIcon = "emoji:2753";

}  // namespace

ItemInfoWindowUI& BuildLevelCard(RectTransform& parent, const std::string& name) {
    const Theme& theme = Theme::Get();
    RectTransform& rect = AddUiChild(parent, name, kLevelCardSize);
    RoundedRect& window = AddShape(rect, theme.colors.creamShade, theme.widgets.cornerRadius,
                                   theme.widgets.lineWidth, theme.colors.creamLine);
    // The question picture is a placeholder until `Show` sets the level's sprite.
    RectTransform& iconRect = AddCornerChild(rect, "Icon", {0.5f, 1}, {0, -12}, {kCardIcon, kCardIcon});
    Image& icon = AddPicture(iconRect, kQuestionIcon, kCardIcon);
    RectTransform& questionRect =
        AddCornerChild(rect, "Question", {0.5f, 1}, {0, -30}, glm::vec2(kQuestionSize));
    AddPicture(questionRect, kQuestionIcon, kQuestionSize);
    RectTransform& levelRect = AddCornerChild(rect, "Level", {0.5f, 0}, {0, 6}, {kLevelCardSize.x - 20, 48});
    Text& level = AddLabel(levelRect, "1", theme.fonts.caption, theme.colors.cocoa);
    // The offset is half the gap, 34 * 0.5 = 17 units past the card's right edge. With the pivot
    // in the arrow's own middle, its centre sits there; at 36 units wide it reaches 1 unit over
    // either side of the gap.
    RectTransform& arrowRect =
        AddCornerChild(rect, "Arrow", {1, 0.5f}, {kLevelCardGap * 0.5f, 0}, glm::vec2(kArrowSize));
    arrowRect.pivot = {0.5f, 0.5f};
    AddPicture(arrowRect, "kit/arrow", kArrowSize);

    auto& card = rect.GetObject().AddComponent<ItemInfoWindowUI>();
    card.Window = Handle<RoundedRect>(&window);
    card.Icon = Handle<Image>(&icon);
    card.LevelText = Handle<Text>(&level);
    card.QuestionMark = Handle<Object>(&questionRect.GetObject());
    card.Arrow = Handle<Object>(&arrowRect.GetObject());
    card.StartColor = theme.colors.creamShade;
    // The highlight colour is fixed here, while the normal colour follows the theme.
    card.HighLightColor = kHighlight;
    return card;
}

}  // namespace nest
