/*
 * Assembles the style panel from shared kit pieces and hands its parts to a PremiumOptionUI.
 * BuildPremiumOptionUI sets the frame at the foot of the screen, lays three cards from BuildOption
 * in a row, and adds the price marks and the confirm button. Marks and markers that stand for
 * alternative states are built on the same spot, and PremiumOptionUI decides at run time which is
 * visible. The result is returned inactive, with zero as the text of both gem prices until the
 * view fills them in.
 */
#include "home/decor/premium_option_ui_layout.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/card.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "home/decor/look_icon.h"
#include "home/decor/premium_option_ui.h"
#include "home/decor/upgrade_option_ui.h"

namespace nest {

namespace {

constexpr glm::vec2 kPanelSize{1020, 716};
constexpr float kPanelFoot = 30;  // from the screen's foot to the panel's
// Three cards and two gaps take 3 * 304 + 2 * 22 = 956 of the panel's 1020 width, so a wider card
// or gap soon runs out of room.
constexpr glm::vec2 kCardSize{304, 392};
constexpr float kCardGap = 22;
constexpr float kCardsTop = 16;  // below the top of the panel's body
constexpr float kIconSize = 156;
constexpr float kWellGap = 6;
constexpr glm::vec2 kMarkSize{270, 60};
constexpr float kMarkY = 28;  // centre of the price marks above the card's foot
constexpr float kHighlightReach = 14;
constexpr glm::vec2 kConfirmSize{460, 140};
constexpr float kConfirmFoot = 4;
constexpr glm::vec2 kMarkerSize{400, 80};
/// The selected card glows a little warmer than the others.
constexpr glm::vec4 kSelectedTint{1.0f, 0.97f, 0.86f, 1.0f};
constexpr glm::vec4 kHighlightColor{1.0f, 0.78f, 0.22f, 1.0f};

// Centres a price or owned mark near the foot of a card. A caller that must change the text later
// passes `label` to receive it.
Handle<Object> Mark(RectTransform& parent, const char* name, const std::string& text, glm::vec4 color,
                    Handle<Text>* label = nullptr) {
    RectTransform& rect = AddUiChild(parent, name, kMarkSize);
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.anchoredPosition = {0, kMarkY};
    Text& words = AddLabel(rect, text, Theme::Get(parent.GetApp()).fonts.body, color);
    words.wrap = false;
    if (label) *label = Handle<Text>(&words);
    return Handle<Object>(&rect.GetObject());
}

/// One option card: a coloured header naming the look, its picture, and the marks that say what it
/// costs or that it is owned. The whole card is the button.
struct OptionCard {
    UpgradeOptionUI* option;
    RectTransform* body;
};

// Builds one card and fills an UpgradeOptionUI with the handles that PremiumOptionUI works
// through. The caller adds the price mark to the returned body, since it differs from card to
// card.
OptionCard BuildOption(RectTransform& row, const char* name, const std::string& title, glm::vec4 header) {
    const Theme& theme = Theme::Get(row.GetApp());
    Card card = nest::BuildCard(row, kCardSize, title, header);
    card.root->SetName(name);
    auto& option = card.root->AddComponent<UpgradeOptionUI>();
    option.Button = card.root->AddComponent<Button>();
    option.Container = Handle<Graphic>(card.shape.Get());

    // Negative insets push the glow 14 beyond the card on each side, and the corner radius grows
    // by the same 14 so that both outlines stay parallel. The fill is fully transparent, which
    // leaves just the line.
    RectTransform& glow = AddStretchedChild(
        *card.rect, "Highlight", {-kHighlightReach, -kHighlightReach, -kHighlightReach, -kHighlightReach});
    AddShape(glow, glm::vec4(0), theme.widgets.cornerRadius + kHighlightReach, kHighlightReach * 0.7f,
             kHighlightColor);
    glow.GetObject().SetSiblingIndex(0);
    // The tick hangs on the glow, so switching Highlight shows or hides both. Its centre is 16 in
    // from the glow's corner, which lies 14 outside the card, so it sits 2 inside the card's own
    // corner.
    RectTransform& tick = AddUiChild(glow, "Tick", {80, 80});
    tick.anchorMin = tick.anchorMax = {1, 1};
    tick.anchoredPosition = {-16, -16};
    AddShape(tick, kHighlightColor, 40, theme.widgets.lineWidth, theme.colors.cocoa);
    RectTransform& tickArt = AddStretchedChild(tick, "Check", {14, 14, 14, 14});
    AddPicture(tickArt, "kit/check", 52);
    option.Highlight = Handle<Object>(&glow.GetObject());

    RectTransform& well = AddUiChild(*card.body, "Well", {kIconSize + 20, kIconSize + 20});
    // The picture sits on the price marks, which keep the card's foot.
    well.anchorMin = well.anchorMax = {0.5f, 0};
    // Counted from the foot of the card's body: mark centre 28, half a mark 30, gap 6 and half the
    // well 88 give a centre of 152. The well then begins at 64, just above the mark's top at 58.
    well.anchoredPosition = {0, kMarkY + kMarkSize.y * 0.5f + kWellGap + (kIconSize + 20) * 0.5f};
    AddShape(well, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    RectTransform& iconRect = AddStretchedChild(well, "Icon", {10, 10, 10, 10});
    auto& icon = iconRect.GetObject().AddComponent<Image>();
    icon.raycastTarget = false;
    icon.color = glm::vec4(1);
    icon.preserveAspect = true;
    option.Icon = icon;
    auto& picture = iconRect.GetObject().AddComponent<LookIcon>();
    picture.Target = icon;
    option.Picture = picture;

    // Lies on the same spot as the price mark that the caller adds, so the two would overlap if
    // shown together; PremiumOptionUI::Show switches one on and the other off.
    Handle<Object> owned = Mark(*card.body, "FreeText", Strings::Get("STYLE_OWNED"), theme.colors.cocoa);
    option.FreeText = owned;
    return {&option, card.body.Get()};
}

}  // namespace

PremiumOptionUI& BuildPremiumOptionUI(RectTransform& parent) {
    const Theme& theme = Theme::Get(parent.GetApp());
    PopupFrame frame =
        BuildPopup(parent, {.title = Strings::Get("STYLE_TITLE"), .size = kPanelSize, .closeButton = false});
    frame.root->SetName("StylePanel");
    // The room is the preview, so nothing dims it; the cover still takes every tap around the panel.
    frame.dim->color = glm::vec4(0);
    // Anchored to the middle of the screen's foot, with half the height added because the position
    // is the panel's centre: 30 + 716 / 2 = 388.
    frame.panel->anchorMin = frame.panel->anchorMax = {0.5f, 0};
    frame.panel->anchoredPosition = {0, kPanelFoot + kPanelSize.y * 0.5f};
    RectTransform& body = *frame.body;

    RectTransform& row = AddStretchedChild(body, "Options");
    // Both anchors now lie on the body's top edge: the row keeps the full width, hangs down from
    // its top pivot and takes its height of 392 from sizeDelta.
    row.anchorMin = {0, 1};
    row.pivot = {0.5f, 1};
    row.sizeDelta.y = kCardSize.y;
    row.anchoredPosition = {0, -kCardsTop};
    auto& layout = row.GetObject().AddComponent<HorizontalLayout>();
    layout.spacing = kCardGap;
    // The layout just positions the cards; letting it control or stretch them would override
    // kCardSize.
    layout.controlChildWidth = false;
    layout.controlChildHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    layout.childAlignment = LayoutGroup::Alignment::MiddleCenter;

    auto& view = frame.root->AddComponent<PremiumOptionUI>();
    // The row should hold nothing but the three cards, because the preselection picks and reorders
    // Container's children by index.
    view.Container = Handle<Object>(&row.GetObject());
    // The pop scales this inner panel, while the view sits on the root, so the cover keeps its
    // full size.
    view.Panel = Handle<Object>(&frame.panel->GetObject());
    view.SelectedColor = kSelectedTint;
    view.NotSelectedColor = theme.colors.cream;

    OptionCard base = BuildOption(row, "DefaultOption", Strings::Get("STYLE_BASE"), theme.buttons.green.face);
    OptionCard video = BuildOption(row, "RVOption", Strings::Get("STYLE_VIDEO"), theme.buttons.blue.face);
    OptionCard gems = BuildOption(row, "GemOption", Strings::Get("STYLE_GEMS"), theme.buttons.purple.face);
    view.DefaultOptionUI = Handle<UpgradeOptionUI>(base.option);
    view.RVOptionUI = Handle<UpgradeOptionUI>(video.option);
    view.GemOptionUI = Handle<UpgradeOptionUI>(gems.option);
    view.DefaultIcon = Mark(*base.body, "DefaultIcon", Strings::Get("FREE"), theme.colors.cocoa);
    // The video card's price: the play sign, and the word for what the player does.
    RectTransform& rvMark = AddUiChild(*video.body, "RVMark", kMarkSize);
    rvMark.anchorMin = rvMark.anchorMax = {0.5f, 0};
    rvMark.anchoredPosition = {0, kMarkY};
    RectTransform& play = AddUiChild(rvMark, "RVIcon", {kMarkSize.y, kMarkSize.y});
    play.anchorMin = play.anchorMax = {0, 0.5f};
    // The sign is centred at 60 / 2 + 20 = 50 and so covers 20 to 80; the words start at 60 + 30 =
    // 90, which leaves 10 between them.
    play.anchoredPosition = {kMarkSize.y * 0.5f + 20, 0};
    AddShape(play, theme.buttons.blue.face, kMarkSize.y * 0.5f, theme.widgets.lineWidth,
             theme.buttons.blue.outline);
    RectTransform& playArt = AddStretchedChild(play, "Play", {14, 14, 12, 14});
    AddPicture(playArt, "kit/play", kMarkSize.y);
    view.RVIcon = Handle<Object>(&play.GetObject());
    RectTransform& watch = AddStretchedChild(rvMark, "RVText", {kMarkSize.y + 30, 0, 0, 0});
    Text& watchText = AddLabel(watch, Strings::Get("STYLE_WATCH"), theme.fonts.body, theme.colors.cocoa);
    watchText.wrap = false;
    view.RVText = Handle<Object>(&watch.GetObject());
    Handle<Text> gemCost;
    view.GemIcon = Mark(*gems.body, "GemIcon", "0", theme.colors.cocoa, &gemCost);
    view.GemCost = gemCost;

    // The confirm button says what confirming does: take the look, watch a video, or pay gems.
    KitButton confirm = BuildButton(body, {.style = ButtonStyle::Green, .label = "", .size = kConfirmSize});
    confirm.root->SetName("ConfirmButton");
    confirm.rect->anchorMin = confirm.rect->anchorMax = {0.5f, 0};
    confirm.rect->anchoredPosition = {0, kConfirmFoot + kConfirmSize.y * 0.5f};
    view.ConfirmButton = confirm.button;
    RectTransform& markers = AddStretchedChild(*confirm.face, "Markers");
    // The button's own label is empty and these markers supply its wording. They share one size
    // and position, and PremiumOptionUI::Select shows one at a time.
    auto marker = [&](const char* name, const std::string& text, Handle<Text>* label) {
        RectTransform& rect = AddUiChild(markers, name, kMarkerSize);
        Text& words = AddLabel(rect, text, theme.fonts.button, confirm.colors.label, theme.fonts.labelOutline,
                               confirm.colors.labelOutline);
        words.wrap = false;
        if (label) *label = Handle<Text>(&words);
        return Handle<Object>(&rect.GetObject());
    };
    view.DefaultSelected = marker("DefaultSelected", Strings::Get("STYLE_CONFIRM"), nullptr);
    view.RVSelected = marker("RVSelected", "<sprite name=\"ad\"> " + Strings::Get("STYLE_WATCH"), nullptr);
    Handle<Text> buyCost;
    view.GemSelected = marker("GemSelected", "0", &buyCost);
    view.BuyCost = buyCost;

    frame.root->SetActive(false);
    return view;
}

}  // namespace nest
