#include "home/decor/ui_view_change_decor_layout.h"

#include <algorithm>

#include "board/board_screen/board_screen_metrics.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_safe_area_rect.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/decor/change_tag.h"
#include "home/decor/premium_option_ui.h"
#include "home/decor/premium_option_ui_layout.h"
#include "home/decor/ui_view_change_decor.h"
#include "home/rooms/room_controller.h"
#include "home/rooms/room_definition.h"
#include "home/rooms/room_template.h"

namespace nest {

namespace {

// Over the home screen (10) and the flashback screen (12), under the top bar (30); the style panel
// has its own layer over the top bar, as on the home screen.
constexpr int kSortOrder = 14;
constexpr int kPanelSortOrder = 35;
constexpr float kEdge = 40;
// The row sits under the top bar, clear of the energy timer that hangs under its counter.
constexpr float kRowGap = 60;
constexpr float kTagsButtonSize = 140;
constexpr float kTagsIcon = 84;
constexpr float kRibbonWidth = 620;
// Where the ribbon art's front band lies, as fractions of its height from the bottom.
constexpr float kBandBottom = 0.24f;
constexpr float kBandTop = 0.90f;
constexpr float kTagSize = 120;
constexpr const char* kTagIcon = "decor/brush";
constexpr const char* kShownIcon = "decor/eye";
constexpr const char* kHiddenIcon = "decor/eye_closed";

Handle<Object> AddIcon(RectTransform& face, const char* name, const char* sprite) {
    RectTransform& rect = AddUiChild(face, name, glm::vec2(kTagsIcon));
    AddPicture(rect, sprite, kTagsIcon);
    return Handle<Object>(&rect.GetObject());
}

/// The title ribbon, centred on its row.
void BuildRibbon(RectTransform& row, const Theme& theme) {
    const float height = theme.panel.ribbonHeight;
    RectTransform& ribbon = AddUiChild(row, "Ribbon", {kRibbonWidth, height});
    AddSlicedArt(ribbon, "kit/ribbon", height);
    RectTransform& titleRect = AddStretchedChild(ribbon, "Title",
                                                 {theme.panel.ribbonTextInset, height * kBandBottom,
                                                  theme.panel.ribbonTextInset, height * (1 - kBandTop)});
    Text& title = AddLabel(titleRect, Strings::Get("CHANGE_DECOR_TITLE"), theme.fonts.title,
                           theme.colors.white, theme.fonts.titleOutline, theme.colors.ribbonLine);
    title.wrap = false;
}

/// A round brush badge that is its own button, centred on the upgrade's tag point.
void FillChangeTag(Object& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSize(glm::vec2(kTagSize));
    KitButton badge = BuildButton(
        rect, {.style = ButtonStyle::Cream, .icon = kTagIcon, .size = glm::vec2(kTagSize), .round = true});
    auto& tag = root.AddComponent<ChangeTag>();
    tag.Button = badge.button;
}

}  // namespace

UIViewChangeDecor& BuildUIViewChangeDecor(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewChangeDecor", kSortOrder);

    // The tags float over the room, under the screen's controls. The title rides with them, so that
    // it steps aside with them while the style panel is open.
    RectTransform& tags = AddStretchedChild(canvas, "ChangeTags");
    RectTransform& titleArea = AddStretchedChild(tags, "TitleArea");
    titleArea.GetObject().AddComponent<UISafeAreaRect>().top = true;

    RectTransform& safe = AddStretchedChild(canvas, "SafeArea");
    safe.GetObject().AddComponent<UISafeAreaRect>().top = true;
    const float rowHeight = std::max(kTagsButtonSize, theme.panel.ribbonHeight);
    RectTransform& row = AddUiChild(safe, "Row", {0, rowHeight});
    row.anchorMin = {0, 1};
    row.anchorMax = {1, 1};
    row.anchoredPosition = {0, -board_screen::kTopBarHeight - kRowGap - rowHeight * 0.5f};
    RectTransform& titleRow = AddUiChild(titleArea, "TitleRow", {0, rowHeight});
    titleRow.anchorMin = row.anchorMin;
    titleRow.anchorMax = row.anchorMax;
    titleRow.anchoredPosition = row.anchoredPosition;

    KitButton tagsButton =
        BuildButton(row, {.style = ButtonStyle::Cream, .size = glm::vec2(kTagsButtonSize), .round = true});
    tagsButton.root->SetName("ChangeDecorTagsButton");
    tagsButton.rect->anchorMin = tagsButton.rect->anchorMax = {0, 0.5f};
    tagsButton.rect->anchoredPosition = {kEdge + kTagsButtonSize * 0.5f, 0};
    Handle<Object> shown = AddIcon(*tagsButton.face, "ShownIcon", kShownIcon);
    Handle<Object> hidden = AddIcon(*tagsButton.face, "HiddenIcon", kHiddenIcon);
    hidden->SetActive(false);

    BuildRibbon(titleRow, theme);

    KitButton close = BuildCloseButton(row);
    close.root->SetName("ChangeDecorCloseButton");
    close.rect->anchorMin = close.rect->anchorMax = {1, 0.5f};
    close.rect->anchoredPosition = {-kEdge - theme.panel.closeSize * 0.5f, 0};

    RectTransform& panelLayer = AddStretchedChild(canvas, "StyleLayer");
    auto& layer = panelLayer.GetObject().AddComponent<Canvas>();
    layer.overrideSorting = true;
    layer.sortOrder = kPanelSortOrder;

    auto& view = canvas.GetObject().AddComponent<UIViewChangeDecor>();
    view.ChangeTags = Handle<Object>(&tags.GetObject());
    view.PremiumOptionUI = BuildPremiumOptionUI(panelLayer);
    view.CloseButton = close.button;
    view.TagsButton = tagsButton.button;
    view.ShownIcon = shown;
    view.HiddenIcon = hidden;
    return view;
}

void AddChangeTagPool(ObjectPooler& uiPool, Object& container) {
    uiPool.pools.push_back({ChangeTag::kPoolTag, Template("ChangeTag", FillChangeTag),
                            RoomController::Instance().MostUpgrades(), &container});
}

}  // namespace nest
