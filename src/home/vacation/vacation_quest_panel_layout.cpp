#include "home/vacation/vacation_quest_panel_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "home/vacation/goal_prereq_progress.h"
#include "home/vacation/vacation_quest_panel.h"

namespace nest {

namespace {

constexpr int kSortOrder = 35;  // over the top bar (30), under dialogs and pop-ups (50)
constexpr glm::vec2 kPanelSize{1000, 600};
constexpr float kPanelFoot = 60;
constexpr float kIconSize = 150;
constexpr float kIconLeft = 30;
constexpr float kTop = 20;
constexpr glm::vec2 kDescSize{680, 170};
constexpr float kBarWidth = 680;
constexpr float kBarTop = 210;
constexpr glm::vec2 kPriceSize{300, 100};
constexpr float kPriceIcon = 64;
constexpr float kPriceFont = 52;
constexpr glm::vec2 kDoItSize{380, 150};
constexpr float kDoItFoot = 30;
constexpr const char* kHammerSprite = "emoji:1F528";
constexpr const char* kBarrierSprite = "emoji:1F6A7";

}  // namespace

VacationQuestPanel& BuildVacationQuestPanel(RectTransform& screen) {
    const Theme& theme = Theme::Get(screen.GetApp());
    RectTransform& parent = AddStretchedChild(screen, "VacationQuestPanelLayer");
    auto& layer = parent.GetObject().AddComponent<Canvas>();
    // The layer sorts by its own number, 35, and not by that of the visit screen's canvas, 12,
    // which lies under the top bar.
    layer.overrideSorting = true;
    layer.sortOrder = kSortOrder;

    PopupFrame frame = BuildPopup(parent, {.title = "", .size = kPanelSize, .closeButton = true});
    frame.root->SetName("VacationQuestPanel");
    frame.dim->color = glm::vec4(0);  // the room above stays in view; the clear cover still takes taps
    frame.panel->anchorMin = frame.panel->anchorMax = {0.5f, 0};
    // The centre is at 60 + 300 = 360, so the panel's lower edge stands 60 above the foot.
    frame.panel->anchoredPosition = {0, kPanelFoot + kPanelSize.y * 0.5f};
    frame.close.root->SetName("VacationQuestCloseButton");
    RectTransform& body = *frame.body;

    // The goal's picture at the left: a barrier while it is open, a hammer once it is met.
    auto addIcon = [&body](const char* name, const char* sprite) -> Object& {
        RectTransform& rect = AddUiChild(body, name, glm::vec2(kIconSize));
        rect.anchorMin = rect.anchorMax = {0, 1};
        // Both pictures get the same centre, 105 in from the left and 95 down, so only one may be
        // shown at a time.
        rect.anchoredPosition = {kIconLeft + kIconSize * 0.5f, -kTop - kIconSize * 0.5f};
        AddPicture(rect, sprite, kIconSize);
        return rect.GetObject();
    };
    Object& hammer = addIcon("GoalMetIcon", kHammerSprite);
    Object& barrier = addIcon("GoalOpenIcon", kBarrierSprite);

    Handle<Text> desc = BuildBodyText(body, "", kDescSize);
    desc->Rect().anchorMin = desc->Rect().anchorMax = {1, 1};
    // The text block runs from 20 to 190 below the body's top. The bar starts at 210, which leaves
    // 20 between them.
    desc->Rect().anchoredPosition = {-kIconLeft - kDescSize.x * 0.5f, -kTop - kDescSize.y * 0.5f};

    // The goal's progress under what it asks.
    RectTransform& progressRect = AddUiChild(body, "GoalProgress", {kBarWidth, theme.widgets.progressHeight});
    progressRect.anchorMin = progressRect.anchorMax = {1, 1};
    // Text and bar have the same width, 680, and the same right margin, 30, so their edges line
    // up.
    progressRect.anchoredPosition = {-kIconLeft - kBarWidth * 0.5f,
                                     -kBarTop - theme.widgets.progressHeight * 0.5f};
    ProgressBar bar = BuildProgressBar(progressRect, kBarWidth, 0, "");
    auto& progress = progressRect.GetObject().AddComponent<GoalPrereqProgress>();
    progress._fill = bar;
    progress._progressText = bar.label;
    // The description is a child of the body and not of the bar, so it stays in view when the
    // panel hides the progress object.
    progress._progressDescText = desc;

    // The price while the goal is open: a gem and its count in a cream well.
    RectTransform& price = AddUiChild(body, "Price", kPriceSize);
    price.anchorMin = price.anchorMax = {0.5f, 0};
    // The price's centre, 30 + 75 = 105 above the foot, is also the purchase button's. Show hides
    // one whenever it offers the other.
    price.anchoredPosition = {0, kDoItFoot + kDoItSize.y * 0.5f};
    AddShape(price, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    RectTransform& gem = AddUiChild(price, "Gem", glm::vec2(kPriceIcon));
    gem.anchorMin = gem.anchorMax = {0, 0.5f};
    gem.anchoredPosition = {30 + kPriceIcon * 0.5f, 0};
    AddPicture(gem, "kit/gem", kPriceIcon);
    // The left inset, 40 + 64 = 104, clears the gem, whose right edge is at 30 + 64 = 94.
    RectTransform& priceTextRect = AddStretchedChild(price, "PriceText", {40 + kPriceIcon, 8, 20, 8});
    Text& priceText = AddLabel(priceTextRect, "", kPriceFont, theme.colors.cocoa);
    priceText.wrap = false;

    KitButton doIt = BuildGemButton(body, "0", kDoItSize);
    doIt.root->SetName("VacationDoItButton");
    doIt.rect->anchorMin = doIt.rect->anchorMax = {0.5f, 0};
    doIt.rect->anchoredPosition = {0, kDoItFoot + kDoItSize.y * 0.5f};

    // On the root, the component's object includes the clear cover, so hiding the panel also stops
    // the cover from taking taps.
    auto& panel = frame.root->AddComponent<VacationQuestPanel>();
    panel._title = frame.title;
    panel._buttonPriceText = doIt.label;
    panel._panelPriceText = priceText;
    panel._prereqProgress = progress;
    panel._doItButton = doIt.button;
    panel._closeButton = frame.close.button;
    // Each button has a group of its own, so a tutorial can block one and leave the other working.
    panel._doItGroup = doIt.root->AddComponent<CanvasGroup>();
    panel._closeGroup = frame.close.root->AddComponent<CanvasGroup>();
    panel._price = price.GetObject();
    panel._hammerIcon = hammer;
    panel._barrierIcon = barrier;
    // This is the cream panel and not the root, so the opening pop scales the panel while the
    // clear cover keeps its full size.
    panel._panel = Handle<Object>(&frame.panel->GetObject());
    // With the hammer off and the barrier on, the pictures start in the state of an unmet goal.
    hammer.SetActive(false);
    frame.root->SetActive(false);
    return panel;
}

}  // namespace nest
