/*
 * Lays out a bundle's card and returns its parts for the caller to fill. A square picture well
 * takes the left of the body; the column beside it holds the countdown, the grid of amount widgets
 * and the buy button. Positions are worked out from the body's size, so the card has to be built
 * first. The sale tag, remove-ads mark, amount widgets and sold-out plate start hidden, and
 * ShowSaleTag later switches the tag.
 */
#include "store/shop/bundle_card_layout.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"

namespace nest {

namespace {

constexpr float kPictureShare = 0.42f;  // of the body's width
// The height also sets the picture: 96 for it and 144 for the amount.
constexpr glm::vec2 kAmountSize{240, 96};
constexpr float kAmountGap = 16;
constexpr glm::vec2 kBuySize{300, 120};
constexpr glm::vec2 kTimerSize{320, 64};
constexpr float kSaleTagShare = 0.42f;  // of the picture
constexpr float kRemoveAdsMark = 120;

/// Where the n-th amount widget sits in the contents' two columns, from the top.
glm::vec2 AmountPosition(int slot, glm::vec2 area) {
    // Slots fill row by row: slot 3 is the right column of the second row. Column centres lie 128
    // either side of the middle. In an area 400 high the first row's centre is at 152 and the
    // second's at 40.
    const int column = slot % 2;
    const int row = slot / 2;
    return {(column == 0 ? -0.5f : 0.5f) * (kAmountSize.x + kAmountGap),
            area.y * 0.5f - kAmountSize.y * 0.5f - row * (kAmountSize.y + kAmountGap)};
}

}  // namespace

BundleCard BuildBundleCard(RectTransform& parent, const BundleCardSpec& spec) {
    const Theme& theme = Theme::Get(parent.GetApp());
    BundleCard built;
    built.card = BuildCard(parent, spec.size, spec.title, spec.headerColor);
    RectTransform& body = *built.card.body;
    const glm::vec2 bodySize = body.Size();

    // The picture on a soft well at the left.
    const float picture = std::min(bodySize.x * kPictureShare, bodySize.y);
    // The smaller limit keeps the well square inside the body: a body of 1000 by 380 would allow
    // 420 by width, but gets 380.
    RectTransform& well = AddUiChild(body, "PictureWell", {picture, picture});
    well.anchorMin = well.anchorMax = {0, 0.5f};
    well.anchoredPosition = {picture * 0.5f, 0};
    AddShape(well, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    // Leaves a margin of 7% of the well on each side.
    RectTransform& iconRect = AddUiChild(well, "Icon", {picture * 0.86f, picture * 0.86f});
    built.icon = AddPicture(iconRect, "kit/gem", picture * 0.86f);

    const float badge = picture * kSaleTagShare;
    RectTransform& badgeRect = AddUiChild(well, "SaleTag", {badge, badge});
    badgeRect.anchorMin = badgeRect.anchorMax = {0, 1};
    // The centre lies 0.3 of the tag's side in from the corner, less than half, so a fifth of the
    // tag hangs over the well's edges.
    badgeRect.anchoredPosition = {badge * 0.3f, -badge * 0.3f};
    built.saleTag = AddPicture(badgeRect, "kit/star", badge);
    badgeRect.GetObject().SetActive(false);

    RectTransform& adsRect = AddUiChild(well, "RemoveAds", {kRemoveAdsMark, kRemoveAdsMark});
    // The corner diagonally opposite the sale tag, as a card can carry both.
    adsRect.anchorMin = adsRect.anchorMax = {1, 0};
    adsRect.anchoredPosition = {-kRemoveAdsMark * 0.3f, kRemoveAdsMark * 0.3f};
    AddPicture(adsRect, "store/no_ads", kRemoveAdsMark);
    adsRect.GetObject().SetActive(false);
    built.removeAdsMark = adsRect.GetObject();

    // The right side: the time left on top, the contents, the price at the foot.
    const float rightWidth = bodySize.x - picture - theme.panel.padding;
    RectTransform& right = AddUiChild(body, "Contents", {rightWidth, bodySize.y});
    right.anchorMin = right.anchorMax = {1, 0.5f};
    right.anchoredPosition = {-rightWidth * 0.5f, 0};

    built.timer = BuildCountdownLabel(right, kTimerSize, "");
    built.timer.rect->anchorMin = built.timer.rect->anchorMax = {0.5f, 1};
    built.timer.rect->anchoredPosition = {0, -kTimerSize.y * 0.5f};

    // A body 500 high leaves 500 - 64 - 120 - 32 = 284, enough for two rows (208) but not three
    // (320). Nothing here shrinks or clips the widgets, and the two columns need a width of 496.
    const glm::vec2 amounts{rightWidth, bodySize.y - kTimerSize.y - kBuySize.y - 2 * kAmountGap};
    RectTransform& grid = AddUiChild(right, "Amounts", amounts);
    // The foot is taller than the timer, so the space between them is centred 28 above the middle.
    grid.anchoredPosition = {0, (kBuySize.y - kTimerSize.y) * 0.5f};
    int slot = 0;
    // The order of the calls decides the slots: gems 0, energy 1, items from 2. A hidden widget
    // keeps its slot, so gaps do not close up.
    auto place = [&](RectTransform& widget) { widget.anchoredPosition = AmountPosition(slot++, amounts); };
    built.gemInfo = BuildGemInfo(grid, kAmountSize);
    place(*built.gemInfo->GetComponent<RectTransform>());
    built.energyInfo = BuildEnergyInfo(grid, kAmountSize);
    place(*built.energyInfo->GetComponent<RectTransform>());
    // More than four item slots are cut to four, and a negative number gives none.
    for (int i = 0; i < std::clamp(spec.itemSlots, 0, 4); ++i) {
        built.items[static_cast<std::size_t>(i)] = BuildItemInfo(grid, kAmountSize);
        place(*built.items[static_cast<std::size_t>(i)]->GetComponent<RectTransform>());
    }
    built.eventCurrency = BuildEventCurrencyInfo(grid, kAmountSize);
    // Shares slot 1 with the energy widget, so the two would overlap if both were shown.
    built.eventCurrency->GetComponent<RectTransform>()->anchoredPosition = AmountPosition(1, amounts);

    built.buy = BuildButton(right, {.style = ButtonStyle::Green, .label = "$0", .size = kBuySize});
    built.buy.rect->anchorMin = built.buy.rect->anchorMax = {0.5f, 0};
    built.buy.rect->anchoredPosition = {0, kBuySize.y * 0.5f};

    // Covers exactly the buy button's place. Showing it does not hide the button; that is left to
    // the code that holds both.
    RectTransform& soldOut = AddUiChild(right, "SoldOut", kBuySize);
    soldOut.anchorMin = soldOut.anchorMax = {0.5f, 0};
    soldOut.anchoredPosition = {0, kBuySize.y * 0.5f};
    AddShape(soldOut, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.cocoaSoft);
    BuildBodyText(soldOut, Strings::Get("SOLD_OUT"), kBuySize - glm::vec2(20, 10));
    soldOut.GetObject().SetActive(false);
    built.soldOut = soldOut.GetObject();
    return built;
}

// An empty name hides the tag and leaves its last picture in place. The tag is square, so its
// width serves as the picture's size.
void ShowSaleTag(Image& badge, const std::string& sprite) {
    badge.GetObject().SetActive(!sprite.empty());
    if (!sprite.empty()) ShowPicture(badge, sprite, badge.Rect().Size().x);
}

}  // namespace nest
