/*
 * Builds the energy pop-up's node tree and hands its parts to the view that runs it. The popup
 * body holds two stretched groups over the same area, the free first refill and the regular
 * offers, and the view shows one of them at a time. The offers are stacked downward from the
 * body's top edge: icon, regeneration text, gem row, video row. Amounts and prices start as
 * placeholders, which the view replaces in Init and on opening.
 */
#include "economy/energy_refill/ui_view_energy_refill_layout.h"

#include <string>

#include "economy/energy_refill/ui_view_energy_refill.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {

constexpr int kSortOrder = 50;
constexpr glm::vec2 kPanelSize{900, 980};
// With 30 of padding on both sides, a 780 row leaves 20 between the 400-wide amount, which ends at
// 430, and the 300-wide button, which starts at 450.
constexpr glm::vec2 kRowSize{780, 230};
constexpr float kRowGap = 30;
constexpr float kRowPadding = 30;
constexpr glm::vec2 kRowButton{300, 130};
constexpr glm::vec2 kAmountSize{400, 100};
constexpr glm::vec2 kRowCaptionSize{400, 60};
constexpr float kAmountFont = 72;
constexpr float kBigIcon = 300;
constexpr float kOffersIcon = 200;
constexpr glm::vec2 kEarnedSize{760, 60};

/// One way to get energy: a well with the amount (its own energy sprite leads it), what the player
/// does for it, and the button that pays for it.
struct OfferRow {
    Handle<Text> amount;
    KitButton button;
};

// `y` places the row's centre relative to the parent's top edge, so it is negative for a row
// inside the parent.
OfferRow BuildOfferRow(RectTransform& parent, const char* name, float y, ButtonStyle style,
                       const std::string& caption) {
    const Theme& theme = Theme::Get(parent.GetApp());
    RectTransform& row = AddUiChild(parent, name, kRowSize);
    row.anchorMin = row.anchorMax = {0.5f, 1};
    row.anchoredPosition = {0, y};
    AddShape(row, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);

    RectTransform& amountRect = AddUiChild(row, "Amount", kAmountSize);
    amountRect.anchorMin = amountRect.anchorMax = {0, 0.5f};
    // Centred 30 above the row's middle and 100 high, the amount reaches down to -20, just where
    // the 60-high caption centred at -50 begins.
    amountRect.anchoredPosition = {kRowPadding + kAmountSize.x * 0.5f, 30};
    Text& amount = AddLabel(amountRect, "+100", kAmountFont, theme.colors.cocoa);
    amount.wrap = false;
    Handle<Text> what = BuildCaption(row, caption, kRowCaptionSize);
    what->Rect().anchorMin = what->Rect().anchorMax = {0, 0.5f};
    what->Rect().anchoredPosition = {kRowPadding + kRowCaptionSize.x * 0.5f, -50};

    OfferRow offer{Handle<Text>(&amount),
                   BuildButton(row, {.style = style, .label = "0", .size = kRowButton})};
    offer.button.rect->anchorMin = offer.button.rect->anchorMax = {1, 0.5f};
    offer.button.rect->anchoredPosition = {-kRowPadding - kRowButton.x * 0.5f, 0};
    return offer;
}

}  // namespace

UIViewEnergyRefill& BuildUIViewEnergyRefill(Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewEnergyRefill", kSortOrder);
    PopupFrame frame = BuildPopup(canvas, {.title = Strings::Get("ENERGY_TITLE"), .size = kPanelSize});
    RectTransform& body = *frame.body;

    // Before the first refill: one big free refill.
    RectTransform& first = AddStretchedChild(body, "FirstRefill");
    RectTransform& bigIcon = AddUiChild(first, "Icon", {kBigIcon, kBigIcon});
    bigIcon.anchorMin = bigIcon.anchorMax = {0.5f, 1};
    // Puts the icon's top edge 20 below the body's top: the centre is at -150 - 20 = -170.
    bigIcon.anchoredPosition = {0, -kBigIcon * 0.5f - 20};
    AddPicture(bigIcon, "kit/energy", kBigIcon);
    Handle<Text> firstText = BuildBodyText(first, Strings::Get("ENERGY_FIRST_REFILL"), {760, 180});
    firstText->GetObject().GetComponent<RectTransform>()->anchoredPosition = {0, -20};
    // The +100 is plain text here while the grant uses kFirstRefillEnergy, also 100; the two have
    // to change together.
    KitButton firstButton =
        BuildButton(first, {.style = ButtonStyle::Green,
                            .label = Strings::Get("FREE") + " <sprite name=\"Energy\"> +100",
                            .size = {520, 150}});
    firstButton.root->SetName("FirstRefillButton");
    firstButton.rect->anchorMin = firstButton.rect->anchorMax = {0.5f, 0};
    firstButton.rect->anchoredPosition = {0, 110};

    // After it: how fast energy comes back, then the gem refill and the video.
    RectTransform& offers = AddStretchedChild(body, "Offers");
    // PopulateView looks up this group on the offers container to block presses during the
    // entrance; without one, the offers could be pressed while still growing.
    offers.GetObject().AddComponent<CanvasGroup>();
    RectTransform& offersIcon = AddUiChild(offers, "Icon", {kOffersIcon, kOffersIcon});
    offersIcon.anchorMin = offersIcon.anchorMax = {0.5f, 1};
    offersIcon.anchoredPosition = {0, -kOffersIcon * 0.5f - 10};
    AddPicture(offersIcon, "kit/energy", kOffersIcon);
    Handle<Text> earned = BuildBodyText(offers, "", kEarnedSize);
    earned->Rect().anchorMin = earned->Rect().anchorMax = {0.5f, 1};
    // -200 - 20 - 30 = -250, which leaves 10 between the icon's lower edge at -210 and the text's
    // upper edge at -220.
    const float earnedY = -kOffersIcon - 20 - kEarnedSize.y * 0.5f;
    earned->Rect().anchoredPosition = {0, earnedY};
    // -250 - 30 - 30 - 115 = -425. The video row follows at -425 - 230 - 30 = -685, so its lower
    // edge is 800 below the body's top.
    const float firstRow = earnedY - kEarnedSize.y * 0.5f - kRowGap - kRowSize.y * 0.5f;
    OfferRow gems =
        BuildOfferRow(offers, "GemRefill", firstRow, ButtonStyle::Purple, Strings::Get("ENERGY_GEM_REFILL"));
    OfferRow video = BuildOfferRow(offers, "VideoRefill", firstRow - kRowSize.y - kRowGap, ButtonStyle::Blue,
                                   Strings::Get("ENERGY_VIDEO_REFILL"));
    gems.button.root->SetName("RefillButton");
    video.button.root->SetName("RvButton");

    auto& view = canvas.GetObject().AddComponent<UIViewEnergyRefill>();
    // Init adds click handlers just to the buttons that are set, so the handles have to be in
    // place before it runs.
    view.Frame = frame;
    view.CloseButton = frame.close.button;
    view.RefillButton = gems.button.button;
    view.RvButton = video.button.button;
    view.FirstRefillButton = firstButton.button;
    view.FirstRefillContainer = first.GetObject();
    view.ButtonContainer = offers.GetObject();
    view.EnergyGemAmountText = gems.amount;
    view.GemCostText = gems.button.label;
    view.EnergyRVAmountText = video.amount;
    view.EnergyRVFreeText = video.button.label;
    view.EarnedTimeText = earned;
    return view;
}

}  // namespace nest
