/*
 * Builds the trust fund's interface in code: the screen with its two windows, and the entry card
 * in the shop. A builder creates nodes under a given parent, places them by offsets from an
 * anchor, and stores the texts, buttons and panels in the component that will drive them; no click
 * is wired and no amount filled in here. The screen builder makes the canvas, then the purchase
 * window with one card per plan and the help panel, and last the collect window. Both windows and
 * the help panel are left inactive, while the shop entry is switched on at once.
 */
#include "store/trust_fund/ui_view_trust_fund_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/card.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "store/shop/amount_widgets.h"
#include "store/trust_fund/shop_trust_fund_ui.h"
#include "store/trust_fund/trust_fund_collect_window.h"
#include "store/trust_fund/trust_fund_offer_ui.h"
#include "store/trust_fund/trust_fund_purchase_window.h"
#include "store/trust_fund/ui_view_trust_fund.h"

namespace nest {

namespace {

constexpr int kSortOrder = 55;  // over the shop (45) that opens it, under the gift pop-up (70)
constexpr const char* kRegularPicture = "store/trust_fund";
constexpr const char* kMegaPicture = "store/trust_fund_mega";

// The purchase window and its plan cards.
constexpr glm::vec2 kPurchaseSize{1000, 1700};
// Two cards and the gap take 2 * 690 + 30 = 1410 units of the window's body, so a taller card or a
// third plan needs a taller window too.
constexpr glm::vec2 kCardSize{904, 690};
constexpr float kCardGap = 30;
constexpr float kCardPicture = 250;
// Two columns and their gap take 2 * 270 + 18 = 558 units, which must fit in the part of the
// card's body to the right of the picture.
constexpr glm::vec2 kAmountSize{270, 96};
constexpr float kAmountGap = 18;
constexpr glm::vec2 kBuySize{340, 120};
constexpr glm::vec2 kInfoButtonSize{100, 100};
constexpr glm::vec2 kCollectInSize{420, 150};
// The help panel.
constexpr glm::vec2 kHelpSize{820, 900};
// The collect window.
constexpr glm::vec2 kCollectSize{920, 1260};
constexpr float kCollectPicture = 380;
constexpr glm::vec2 kCollectAmountSize{330, 110};
constexpr glm::vec2 kCollectButtonSize{420, 130};
// The shop entry.
constexpr glm::vec2 kShopCardSize{960, 380};
constexpr float kShopPicture = 250;
constexpr glm::vec2 kInvestSize{300, 120};

// Pins both anchors to one point of the parent, so the rect keeps its own size and `position` is
// an offset from that point. Callers add half the size to bring an edge to the anchor, which
// relies on a centred pivot: a 250-unit well at anchor {0, 1} goes to {125, -125} to sit in the
// top-left corner.
RectTransform& Place(RectTransform& rect, glm::vec2 anchor, glm::vec2 position) {
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    return rect;
}

// The component's object must already have a RectTransform, since the pointer is dereferenced at
// once.
RectTransform& RectOf(Component& component) {
    return *component.GetComponent<RectTransform>();
}

// Points at two nodes made under the parent and owns neither; the builders use it only while they
// lay the picture out.
struct PictureWell {
    RectTransform* well;
    Image* icon;
};

/// The soft well a plan's picture sits in.
PictureWell AddPictureWell(RectTransform& parent, const std::string& sprite, float size) {
    const Theme& theme = Theme::Get(parent.GetApp());
    RectTransform& well = AddUiChild(parent, "PictureWell", {size, size});
    AddShape(well, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    // The picture takes 86% of the well: a 250-unit well holds a 215-unit picture, which leaves a
    // rim of 17.5 units on either side.
    RectTransform& icon = AddUiChild(well, "Icon", {size * 0.86f, size * 0.86f});
    return {&well, &AddPicture(icon, sprite, size * 0.86f)};
}

/// Two columns of amount widgets, filled from the top left; `slot` counts the widgets placed.
glm::vec2 GridPosition(int slot, glm::vec2 cell, float gap, float top) {
    // The result is an offset from the grid's centre, with `top` as the upper edge of the first
    // row. For 270 x 96 cells, a gap of 18 and a top of 105, slot 0 gives {-144, 57} and slot 3
    // gives {144, -57}.
    const int column = slot % 2;
    const int row = slot / 2;
    return {(column == 0 ? -0.5f : 0.5f) * (cell.x + gap), top - cell.y * 0.5f - row * (cell.y + gap)};
}

// `y` is the card's top edge, measured from the top of `list` and negative downwards. Both states
// of the card are built over the same area: the rewards panel is left active and the enrolled
// panel hidden, and the component gets handles to both.
TrustFundOfferUI& BuildOfferCard(RectTransform& list, TrustFundType type, float y) {
    const Theme& theme = Theme::Get(list.GetApp());
    const bool mega = type == TrustFundType::Mega;
    Card card = BuildCard(list, kCardSize, "", mega ? theme.buttons.purple.face : glm::vec4{0, 0, 0, 0});
    Place(*card.rect, {0.5f, 1}, {0, y - kCardSize.y * 0.5f});
    auto& offer = card.root->AddComponent<TrustFundOfferUI>();
    offer.Type = type;
    offer.NameText = card.title;
    RectTransform& body = *card.body;
    const glm::vec2 bodySize = body.Size();

    PictureWell picture = AddPictureWell(body, mega ? kMegaPicture : kRegularPicture, kCardPicture);
    Place(*picture.well, {0, 1}, {kCardPicture * 0.5f, -kCardPicture * 0.5f});

    // What the plan pays and its price, or the enrolled state, beside the picture.
    const float rightWidth = bodySize.x - kCardPicture - theme.panel.padding * 0.5f;
    // Stretched over the whole body and not just the right part, because the one-time gems under
    // the picture have to disappear together with the price once the plan is running.
    RectTransform& rewardsPanel = AddStretchedChild(body, "RewardsPanel");
    offer.RewardsPanel = rewardsPanel.GetObject();

    // The one-time gems under the picture.
    RectTransform& instant = AddUiChild(rewardsPanel, "Instant", {kCardPicture, 150});
    // The plate is 150 high and centred 90 below the picture's bottom edge, which leaves 90 - 75 =
    // 15 units between them.
    Place(instant, {0, 1}, {kCardPicture * 0.5f, -kCardPicture - 90});
    AddShape(instant, theme.buttons.purple.face, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.buttons.purple.outline);
    RectTransform& instantAmount = AddUiChild(instant, "Amount", {kCardPicture - 20, 80});
    Place(instantAmount, {0.5f, 1}, {0, -48});
    RectTransform& gem = AddUiChild(instantAmount, "Gem", {70, 70});
    Place(gem, {0, 0.5f}, {40, 0});
    AddPicture(gem, "kit/gem", 70);
    offer.InstantGemAmount =
        BuildTitleText(instantAmount, "+0", {kCardPicture - 110, 76}, theme.buttons.purple.outline);
    // The amount's box is 140 wide and ends 10 short of the right edge, so it spans 80 to 220 in
    // the 230-unit row, clear of the gem at 5 to 75.
    Place(offer.InstantGemAmount->Rect(), {1, 0.5f}, {-(kCardPicture - 110) * 0.5f - 10, 0});
    Handle<Text> caption =
        BuildCaption(instant, Strings::Get("TRUST_FUND_INSTANT_CAPTION"), {kCardPicture - 20, 50});
    caption->color = theme.colors.white;
    Place(caption->Rect(), {0.5f, 0}, {0, 36});

    RectTransform& rewards = AddUiChild(rewardsPanel, "Contents", {rightWidth, bodySize.y});
    Place(rewards, {1, 0.5f}, {-rightWidth * 0.5f, 0});
    offer.MaxDayLoginText = BuildBodyText(rewards, "", {rightWidth, 70});
    Place(offer.MaxDayLoginText->Rect(), {0.5f, 1}, {0, -35});
    RectTransform& grid = AddUiChild(rewards, "Amounts", {rightWidth, 2 * kAmountSize.y + kAmountGap});
    // The grid is 210 high, so its centre goes to -90 - 105 = -195. Its top edge is then 90 below
    // the top of the contents, 20 clear of the line of text that ends at 70.
    Place(grid, {0.5f, 1}, {0, -90 - grid.sizeDelta.y * 0.5f});
    RectTransform& well = AddStretchedChild(grid, "Well", {-8, -12, -8, -12});
    AddShape(well, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    const float top = grid.sizeDelta.y * 0.5f;
    // The order of the blocks below is the order on the card: gems, energy, then the two items. A
    // widget added between them pushes the later ones along, and a fifth would land in a third
    // row, outside the grid's height.
    int slot = 0;
    offer.DailyGemAmount = BuildGemInfo(grid, kAmountSize);
    RectOf(*offer.DailyGemAmount).anchoredPosition = GridPosition(slot++, kAmountSize, kAmountGap, top);
    offer.DailyEnergyAmount = BuildEnergyInfo(grid, kAmountSize);
    RectOf(*offer.DailyEnergyAmount).anchoredPosition = GridPosition(slot++, kAmountSize, kAmountGap, top);
    IAPItemInfo& reward1 = BuildItemInfo(grid, kAmountSize);
    RectOf(reward1).anchoredPosition = GridPosition(slot++, kAmountSize, kAmountGap, top);
    offer.Reward1 = reward1;
    // A second handle to the text inside the item widget, not a separate label, so writing through
    // either changes the same text.
    offer.Reward1AmountText = reward1.ItemAmountText;
    IAPItemInfo& reward2 = BuildItemInfo(grid, kAmountSize);
    RectOf(reward2).anchoredPosition = GridPosition(slot++, kAmountSize, kAmountGap, top);
    offer.Reward2 = reward2;
    offer.Reward2AmountText = reward2.ItemAmountText;

    KitButton buy = BuildButton(rewards, {.style = ButtonStyle::Green, .label = "$0", .size = kBuySize});
    Place(*buy.rect, {0.5f, 0}, {0, kBuySize.y * 0.5f + 10});
    // The two cards share one layout, so the plan goes into the object's name to tell their
    // buttons apart.
    buy.root->SetName(mega ? "BuyMegaButton" : "BuyRegularButton");
    offer.PurchaseButton = buy.button;
    // The price is the button's own label; "$0" stays on it until CostText is written.
    offer.CostText = buy.label;

    // Covers only the part beside the picture, which hangs on the body itself and so stays visible
    // in either state.
    RectTransform& enrolled = AddUiChild(body, "EnrolledPanel", {rightWidth, bodySize.y});
    Place(enrolled, {1, 0.5f}, {-rightWidth * 0.5f, 0});
    offer.EnrolledPanel = enrolled.GetObject();
    offer.DaysRemainingText = BuildBodyText(enrolled, "", {rightWidth, 80});
    Place(offer.DaysRemainingText->Rect(), {0.5f, 1}, {0, -60});
    // The plate is 40 x 30 larger than the countdown, a margin of 20 at the sides and 15 above and
    // below. CollectIn takes the plate and not the label, so hiding it removes the background
    // along with the text.
    RectTransform& collectWell = AddUiChild(enrolled, "CollectInWell", kCollectInSize + glm::vec2(40, 30));
    Place(collectWell, {0.5f, 0.5f}, {0, -10});
    AddShape(collectWell, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    CountdownLabel collectIn = BuildCountdownLabel(collectWell, kCollectInSize, "");
    offer.CollectIn = collectWell.GetObject();
    offer.CollectInText = collectIn.text;
    KitButton collect = BuildButton(
        enrolled,
        {.style = ButtonStyle::Green, .label = Strings::Get("TRUST_FUND_COLLECT"), .size = kBuySize});
    // The same spot and size as the buy button, so the two would overlap if both panels were
    // active.
    Place(*collect.rect, {0.5f, 0}, {0, kBuySize.y * 0.5f + 10});
    collect.root->SetName(mega ? "ClaimMegaButton" : "ClaimRegularButton");
    offer.CollectButton = collect.button;
    enrolled.GetObject().SetActive(false);
    return offer;
}

/// The help panel over the purchase window, with its own dim.
Button& BuildHelpPanel(RectTransform& window, TrustFundPurchaseWindow& purchase) {
    const Theme& theme = Theme::Get(window.GetApp());
    // Stretched over the popup's outer rect and not its body, so that the dim can cover the title
    // and the close button as well as the cards.
    RectTransform& layer = AddStretchedChild(window, "InfoWindow");
    Image& dim = layer.GetObject().AddComponent<Image>();
    dim.color = glm::vec4(glm::vec3(theme.colors.dim), theme.dimAlpha);
    Card card = BuildCard(layer, kHelpSize, Strings::Get("TRUST_FUND_HELP_TITLE"));
    RectTransform& body = *card.body;
    Handle<Text> text =
        BuildBodyText(body, Strings::Get("TRUST_FUND_HELP_TEXT"), {body.Size().x - 40, body.Size().y - 180});
    // The text leaves the bottom 180 units free. The button, 120 high and centred at 70, spans 10
    // to 130 there, which keeps 50 units between the two.
    Place(text->Rect(), {0.5f, 1}, {0, -(body.Size().y - 180) * 0.5f});
    KitButton ok =
        BuildButton(body, {.style = ButtonStyle::Green, .label = Strings::Get("OK"), .size = {300, 120}});
    Place(*ok.rect, {0.5f, 0}, {0, 70});
    ok.root->SetName("CloseInfoButton");
    purchase.InfoWindow = layer.GetObject();
    layer.GetObject().SetActive(false);
    return *ok.button;
}

TrustFundPurchaseWindow& BuildPurchaseWindow(RectTransform& canvas) {
    PopupFrame frame = BuildPopup(canvas, {.title = Strings::Get("TRUST_FUND_TITLE"), .size = kPurchaseSize});
    frame.root->SetName("PurchaseWindow");
    auto& window = frame.root->AddComponent<TrustFundPurchaseWindow>();
    window.CloseButton = frame.close.button;

    KitButton info = BuildButton(*frame.panel, {.style = ButtonStyle::Cream,
                                                .icon = "kit/info",
                                                .size = {kInfoButtonSize.x, kInfoButtonSize.x},
                                                .round = true});
    info.root->SetName("InfoButton");
    // Across the panel's top-left corner, as the close button sits across the other.
    Place(*info.rect, {0, 1}, {kInfoButtonSize.x * 0.3f, -kInfoButtonSize.y * 0.3f});
    window.InfoButton = info.button;

    RectTransform& body = *frame.body;
    // Centres the pair of cards by halving the spare height. In a body 1500 high, 90 units are
    // spare: the first card starts at -45 and the second at -45 - 720 = -765.
    const float top = -(body.Size().y - (2 * kCardSize.y + kCardGap)) * 0.5f;
    // The order in Offers is also the order in which Show refreshes the cards.
    window.Offers.push_back(Handle<TrustFundOfferUI>(&BuildOfferCard(body, TrustFundType::Regular, top)));
    window.Offers.push_back(
        Handle<TrustFundOfferUI>(&BuildOfferCard(body, TrustFundType::Mega, top - (kCardSize.y + kCardGap))));

    // Added once the popup's own panel and the cards exist, so that the help layer comes later
    // among its siblings and lies over them.
    window.CloseInfoButton = BuildHelpPanel(*frame.rect, window);
    frame.root->SetActive(false);
    return window;
}

TrustFundCollectWindow& BuildCollectWindow(RectTransform& canvas) {
    const Theme& theme = Theme::Get(canvas.GetApp());
    PopupFrame frame = BuildPopup(canvas, {.title = "", .size = kCollectSize});
    frame.root->SetName("CollectWindow");
    auto& window = frame.root->AddComponent<TrustFundCollectWindow>();
    // One window serves both plans, so the title is built empty and its text is handed over as
    // NameText to be filled for the plan shown.
    window.NameText = frame.title;
    window.CloseButton = frame.close.button;
    RectTransform& body = *frame.body;
    const glm::vec2 bodySize = body.Size();

    PictureWell picture = AddPictureWell(body, kRegularPicture, kCollectPicture);
    Place(*picture.well, {0.5f, 1}, {0, -kCollectPicture * 0.5f - 10});
    window.Icon1 = picture.icon->GetObject();
    RectTransform& megaRect =
        AddUiChild(*picture.well, "MegaIcon", {kCollectPicture * 0.86f, kCollectPicture * 0.86f});
    // Both plans' pictures sit in the same well, the Mega one on top, and both are left active
    // here. They are kept as separate objects so that one can be hidden while the other shows.
    window.Icon2 = AddPicture(megaRect, kMegaPicture, kCollectPicture * 0.86f).GetObject();

    Handle<Text> daily = BuildBodyText(body, Strings::Get("TRUST_FUND_DAILY"), {bodySize.x, 70});
    Place(daily->Rect(), {0.5f, 1}, {0, -kCollectPicture - 70});

    const glm::vec2 gridSize{bodySize.x - 40, 2 * kCollectAmountSize.y + 3 * kAmountGap};
    RectTransform& grid = AddUiChild(body, "Amounts", gridSize);
    // Down from the body's top, the picture ends at 390, the caption runs from 415 to 485 and the
    // grid from 510 to 784, and the line with the days left starts at 789. These offsets are
    // counted from kCollectPicture, so changing it moves the whole column.
    Place(grid, {0.5f, 1}, {0, -kCollectPicture - 130 - gridSize.y * 0.5f});
    AddShape(grid, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    // Unlike on the offer card, the grid's height includes a gap above and below the rows: 2 * 110
    // + 3 * 18 = 274. The first row therefore starts at 137 - 18 = 119, and the rows are centred
    // at 64 and -64.
    const float top = gridSize.y * 0.5f - kAmountGap;
    int slot = 0;
    window.DailyGemAmount = BuildGemInfo(grid, kCollectAmountSize);
    RectOf(*window.DailyGemAmount).anchoredPosition =
        GridPosition(slot++, kCollectAmountSize, kAmountGap, top);
    window.DailyEnergyAmount = BuildEnergyInfo(grid, kCollectAmountSize);
    RectOf(*window.DailyEnergyAmount).anchoredPosition =
        GridPosition(slot++, kCollectAmountSize, kAmountGap, top);
    window.Reward1 = BuildItemInfo(grid, kCollectAmountSize);
    RectOf(*window.Reward1).anchoredPosition = GridPosition(slot++, kCollectAmountSize, kAmountGap, top);
    window.Reward2 = BuildItemInfo(grid, kCollectAmountSize);
    RectOf(*window.Reward2).anchoredPosition = GridPosition(slot++, kCollectAmountSize, kAmountGap, top);

    // Laid over the contents once the claim is paid.
    RectTransform& scrim = AddStretchedChild(grid, "CollectedScrim");
    // At 0.82 alpha the amounts still show faintly through.
    AddShape(scrim, glm::vec4(glm::vec3(theme.colors.cream), 0.82f), theme.widgets.cornerRadius);
    RectTransform& check = AddUiChild(scrim, "Check", {110, 110});
    // The check spans -225 to -115 and the text box -100 to 220, so the pair sits close to the
    // middle with 15 units between them.
    Place(check, {0.5f, 0.5f}, {-170, 0});
    AddPicture(check, "kit/check", 110);
    Handle<Text> collected =
        BuildTitleText(scrim, Strings::Get("TRUST_FUND_COLLECTED"), {320, 100}, theme.buttons.green.outline);
    Place(collected->Rect(), {0.5f, 0.5f}, {60, 0});
    window.CollectedScrim = scrim.GetObject();
    scrim.GetObject().SetActive(false);

    window.DaysRemainingText = BuildBodyText(body, "", {bodySize.x, 70});
    Place(window.DaysRemainingText->Rect(), {0.5f, 1}, {0, -kCollectPicture - 170 - gridSize.y});

    KitButton collect = BuildButton(body, {.style = ButtonStyle::Green,
                                           .label = Strings::Get("TRUST_FUND_COLLECT"),
                                           .size = kCollectButtonSize});
    Place(*collect.rect, {0.5f, 0}, {0, kCollectButtonSize.y * 0.5f + 20});
    collect.root->SetName("TrustFundCollectButton");
    window.CollectButton = collect.button;
    KitButton other = BuildButton(body, {.style = ButtonStyle::Cream,
                                         .label = Strings::Get("TRUST_FUND_OTHER_PLAN"),
                                         .size = kCollectButtonSize});
    // Takes the exact place of the collect button, so it starts hidden; showing it calls for
    // hiding the other.
    Place(*other.rect, {0.5f, 0}, {0, kCollectButtonSize.y * 0.5f + 20});
    other.root->SetName("OtherPlanButton");
    window.OtherPlanButton = other.button;
    other.root->SetActive(false);
    frame.root->SetActive(false);
    return window;
}

}  // namespace

UIViewTrustFund& BuildUIViewTrustFund(Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewTrustFund", kSortOrder);
    auto& view = canvas.GetObject().AddComponent<UIViewTrustFund>();
    // The windows are siblings on one canvas and the collect window is added second, so it would
    // lie over the purchase window if both were active.
    view.PurchaseWindow = BuildPurchaseWindow(canvas);
    view.CollectWindow = BuildCollectWindow(canvas);
    return view;
}

ShopTrustFundUI& BuildShopTrustFundUI(RectTransform& holder) {
    const Theme& theme = Theme::Get(holder.GetApp());
    // Only the height is set; the width must already be in sizeDelta, because the card takes the
    // smaller of it and 960. A holder 1080 wide gets a 960 card, and one 900 wide gets a 900 card.
    holder.sizeDelta = {holder.sizeDelta.x, kShopCardSize.y};
    Card card = BuildCard(holder, {std::min(holder.sizeDelta.x, kShopCardSize.x), kShopCardSize.y},
                          Strings::Get("TRUST_FUND_TITLE"));
    RectTransform& body = *card.body;
    const glm::vec2 bodySize = body.Size();
    PictureWell picture = AddPictureWell(body, kRegularPicture, kShopPicture);
    Place(*picture.well, {0, 0.5f}, {kShopPicture * 0.5f, 0});
    const float rightWidth = bodySize.x - kShopPicture - theme.panel.padding * 0.5f;
    RectTransform& right = AddUiChild(body, "Contents", {rightWidth, bodySize.y});
    Place(right, {1, 0.5f}, {-rightWidth * 0.5f, 0});
    Handle<Text> line = BuildBodyText(right, Strings::Get("TRUST_FUND_SHOP_LINE"),
                                      {rightWidth, bodySize.y - kInvestSize.y - 20});
    // The text fills the body down to 140 units from the bottom: 120 for the button and 20 of
    // space above it.
    Place(line->Rect(), {0.5f, 1}, {0, -(bodySize.y - kInvestSize.y - 20) * 0.5f});
    KitButton invest = BuildButton(
        right,
        {.style = ButtonStyle::Green, .label = Strings::Get("TRUST_FUND_INVEST"), .size = kInvestSize});
    invest.root->SetName("InvestButton");
    Place(*invest.rect, {0.5f, 0}, {0, kInvestSize.y * 0.5f});
    auto& entry = holder.GetObject().AddComponent<ShopTrustFundUI>();
    entry.InvestButton = invest.button;
    // Switched on last, when the entry component already has its button.
    holder.GetObject().SetActive(true);
    return entry;
}

}  // namespace nest
