#include "home/quest/quest_panel_layout.h"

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
#include "foundation/kit/ui_node.h"
#include "home/decor/premium_option_ui.h"
#include "home/decor/premium_option_ui_layout.h"
#include "home/quest/quest_panel.h"

namespace nest {

namespace {

constexpr int kSortOrder = 35;  // over the top bar (30), under dialogs and pop-ups (50)
constexpr glm::vec2 kPanelSize{1000, 520};
constexpr float kPanelFoot = 60;  // from the screen's foot to the panel's
constexpr glm::vec2 kDescSize{880, 180};
constexpr float kDescTop = 20;
constexpr glm::vec2 kDoItSize{360, 150};
constexpr float kDoItFoot = 30;

/// A transparent cover over the whole of `parent` that takes every tap.
RectTransform& AddTapCover(RectTransform& parent, const char* name) {
    RectTransform& rect = AddStretchedChild(parent, name);
    auto& cover = rect.GetObject().AddComponent<Image>();
    cover.color = glm::vec4(0);
    return rect;
}

}  // namespace

QuestPanel& BuildQuestPanel(RectTransform& screen) {
    // Its own layer over the top bar, so that its covers take every tap on the screen.
    RectTransform& parent = AddStretchedChild(screen, "QuestPanelLayer");
    auto& layer = parent.GetObject().AddComponent<Canvas>();
    layer.overrideSorting = true;
    layer.sortOrder = kSortOrder;

    RectTransform& blocker = AddTapCover(parent, "QuestSequenceBlocker");

    PopupFrame frame = BuildPopup(parent, {.title = "", .size = kPanelSize, .closeButton = true});
    frame.root->SetName("QuestPanel");
    // The room above stays in view; the clear cover around the panel still keeps taps from it.
    frame.dim->color = glm::vec4(0);
    frame.panel->anchorMin = frame.panel->anchorMax = {0.5f, 0};
    frame.panel->anchoredPosition = {0, kPanelFoot + kPanelSize.y * 0.5f};
    frame.close.root->SetName("QuestCloseButton");
    RectTransform& body = *frame.body;

    Handle<Text> desc = BuildBodyText(body, "", kDescSize);
    desc->Rect().anchorMin = desc->Rect().anchorMax = {0.5f, 1};
    desc->Rect().anchoredPosition = {0, -kDescTop - kDescSize.y * 0.5f};

    KitButton doIt =
        BuildButton(body, {.style = ButtonStyle::Green, .label = "0", .icon = "kit/star", .size = kDoItSize});
    doIt.root->SetName("DoItButton");
    doIt.rect->anchorMin = doIt.rect->anchorMax = {0.5f, 0};
    doIt.rect->anchoredPosition = {0, kDoItFoot + kDoItSize.y * 0.5f};

    auto& panel = frame.root->AddComponent<QuestPanel>();
    panel.Title = frame.title;
    panel.Desc = desc;
    panel.CostText = doIt.label;
    if (doIt.icon) panel.CostIcon = Handle<Object>(&doIt.icon->GetObject());
    panel.DoItButton = doIt.button;
    panel.CloseButton = frame.close.button;
    panel.DoItGroup = doIt.root->AddComponent<CanvasGroup>();
    panel.CloseGroup = frame.close.root->AddComponent<CanvasGroup>();
    panel.Panel = Handle<Object>(&frame.panel->GetObject());
    panel.SequenceBlocker = Handle<Object>(&blocker.GetObject());
    panel.PremiumOptionUI = BuildPremiumOptionUI(parent);

    blocker.GetObject().SetActive(false);
    frame.root->SetActive(false);
    return panel;
}

}  // namespace nest
