/*
 * Lays out the visit screen in code and wires its parts together. The canvas gets the tag layer
 * first, then the purchase card, the place ribbon and the quest panel. The progress component and
 * the tag layer are handed both to the panel, which hides the tags and refreshes the count, and to
 * the view, which is added last because it needs handles to all of them. Positions are offsets
 * from an anchor to a rectangle's centre, hence the many half sizes.
 */
#include "home/vacation/ui_view_visit_vacation_layout.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/place_ribbon.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/vacation/ui_view_visit_vacation.h"
#include "home/vacation/vacation_quest_panel.h"
#include "home/vacation/vacation_quest_panel_layout.h"
#include "home/vacation/vacation_upgrade_progress.h"

namespace nest {

namespace {
// Over the home screen (10), under the top bar (30).
constexpr int kSortOrder = 12;
constexpr glm::vec2 kCardSize{960, 210};
constexpr float kCardTop = 250;  // from the screen's top, clear of the top bar and its timer
constexpr float kStarSize = 110;
// The bar and its right margin take 760 of the card's 960 units, so the bar starts at 200. The
// star ends at 140, which leaves 60 between them.
constexpr float kBarWidth = 720;
constexpr float kBarRight = 40;
constexpr float kBarFoot = 40;
constexpr float kMarkSize = 56;
constexpr glm::vec2 kMarkTextSize{110, 50};
constexpr float kMarkFont = 34;
constexpr float kRibbonY = 250;

/// The energy mark over the bar at `count` of the thirty purchases, with its reward under it.
Object& AddMilestoneMark(RectTransform& bar, const Theme& theme, int count, int reward) {
    RectTransform& mark = AddUiChild(bar, fmt::format("Milestone{}", count), {kMarkTextSize.x, kMarkSize});
    // The cast keeps the fraction: 15 of 30 gives 0.5, where whole-number division would put every
    // mark short of the last at 0.
    const float along = static_cast<float>(count) / VacationUpgradeProgress::TOTAL_TASKS;
    mark.anchorMin = mark.anchorMax = {along, 1};
    // A mark is centred on its point of the bar, except at the very end, where it moves left by
    // 110 * 0.35 = 38.5 so that it overhangs the bar by 16.5 instead of 55. The height, 28 + 6 =
    // 34, leaves a gap of 6 above the bar.
    mark.anchoredPosition = {along >= 1 ? -kMarkTextSize.x * 0.35f : 0, kMarkSize * 0.5f + 6};
    RectTransform& icon = AddUiChild(mark, "Energy", glm::vec2(kMarkSize));
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.anchoredPosition = {kMarkSize * 0.5f, 0};
    AddPicture(icon, "kit/energy", kMarkSize);
    // The text takes what the icon leaves of the mark's width: 110 - 56 = 54, set against the
    // right edge.
    RectTransform& textRect = AddUiChild(mark, "Reward", {kMarkTextSize.x - kMarkSize, kMarkSize});
    textRect.anchorMin = textRect.anchorMax = {1, 0.5f};
    textRect.anchoredPosition = {-(kMarkTextSize.x - kMarkSize) * 0.5f, 0};
    Text& text = AddLabel(textRect, fmt::format("+{}", reward), kMarkFont, theme.colors.cocoa);
    text.wrap = false;
    return mark.GetObject();
}
}  // namespace

UIViewVisitVacation& BuildUIViewVisitVacation(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewVisitVacation", kSortOrder);
    RectTransform& tags = AddStretchedChild(canvas, "VacationTags");

    // The purchase count, with the milestones' energy over the bar.
    RectTransform& card = AddUiChild(canvas, "PurchaseCount", kCardSize);
    card.anchorMin = card.anchorMax = {0.5f, 1};
    // The centre lies 250 + 105 = 355 below the screen's top, which puts the card's upper edge at
    // 250.
    card.anchoredPosition = {0, -kCardTop - kCardSize.y * 0.5f};
    AddRaisedShape(card, Lift::Panel, theme.colors.cream, theme.panel.cornerRadius, theme.panel.borderWidth,
                   theme.colors.cocoa);
    RectTransform& star = AddUiChild(card, "Star", glm::vec2(kStarSize));
    star.anchorMin = star.anchorMax = {0, 0.5f};
    star.anchoredPosition = {30 + kStarSize * 0.5f, 0};
    Image& starIcon = AddPicture(star, "kit/star", kStarSize);
    RectTransform& barRect = AddUiChild(card, "Bar", {kBarWidth, theme.widgets.progressHeight});
    barRect.anchorMin = barRect.anchorMax = {1, 0};
    // The centre is 40 + 360 = 400 in from the card's right edge.
    barRect.anchoredPosition = {-kBarRight - kBarWidth * 0.5f,
                                kBarFoot + theme.widgets.progressHeight * 0.5f};
    ProgressBar bar = BuildProgressBar(barRect, kBarWidth, 0, "0/30");
    auto& progress = barRect.GetObject().AddComponent<VacationUpgradeProgress>();
    progress._fill = bar;
    progress._progressText = bar.label;
    progress._energyIcon = &uiRoot.GetScene().GetApp().GetAssets().GetSprite("kit/energy");
    // The marks are children of the bar's own rectangle, so their anchors measure along the bar
    // and not along the card.
    progress._firstMilestoneMark =
        AddMilestoneMark(*bar.rect, theme, VacationUpgradeProgress::FIRST_MILESTONE_TASKS,
                         VacationUpgradeProgress::FIRST_MILESTONE_REWARDS);
    progress._secondMilestoneMark =
        AddMilestoneMark(*bar.rect, theme, VacationUpgradeProgress::SECOND_MILESTONE_TASKS,
                         VacationUpgradeProgress::SECOND_MILESTONE_REWARDS);
    progress._thirdMilestoneMark =
        AddMilestoneMark(*bar.rect, theme, VacationUpgradeProgress::THIRD_MILESTONE_TASKS,
                         VacationUpgradeProgress::THIRD_MILESTONE_REWARDS);

    // The place's name and the way back, low, where the home's board button stands.
    const KitButton close =
        BuildPlaceRibbon(canvas, kRibbonY, Strings::Get("VAC_TITLE"), "VacationCloseButton").close;

    // The panel comes after the tag layer and the count, because it takes handles to both.
    VacationQuestPanel& panel = BuildVacationQuestPanel(canvas);
    panel._tagContainer = tags.GetObject();
    panel._progressBar = progress;

    auto& view = canvas.GetObject().AddComponent<UIViewVisitVacation>();
    view._closeButton = close.button;
    view._starIcon = starIcon;
    view._vacationQuestPanel = panel;
    view._progressBar = progress;
    view._tagContainer = tags.GetObject();
    // The lesson starts on the way back; the view's late update moves it once a tag is shown.
    view._bg3Button = close.button;
    return view;
}

}  // namespace nest
