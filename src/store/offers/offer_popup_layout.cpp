/*
 * Lays out an offer's pop-up as an empty shell: texts are blank or placeholders, and the caller
 * fills them in through the handles of the returned struct. The upper part hangs from the body's
 * top edge, with a running `y` that the blocks move down by their height and a gap. The lower part
 * stands on the bottom edge at fixed sums of the sizes below it. A change to one part does not
 * push the other, so the panel's height has to leave room for both.
 */
#include "store/offers/offer_popup_layout.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {

constexpr glm::vec2 kPanelSize{940, 1380};
constexpr float kBannerHeight = 90;
constexpr float kPicture = 460;
constexpr float kSaleTag = 190;
constexpr glm::vec2 kAmountSize{300, 110};
constexpr float kAmountGap = 20;
constexpr glm::vec2 kTimerSize{420, 70};
constexpr glm::vec2 kFakeCostSize{300, 60};
constexpr glm::vec2 kBuySize{420, 140};
constexpr glm::vec2 kFastEnergySize{380, 70};
constexpr glm::vec4 kBannerColour{0.93f, 0.45f, 0.38f, 1};
constexpr glm::vec4 kStrikeColour{0.85f, 0.25f, 0.2f, 1};

}  // namespace

OfferPopup BuildOfferPopup(RectTransform& canvas, const std::string& title) {
    const Theme& theme = Theme::Get(canvas.GetApp());
    OfferPopup popup;
    popup.frame = BuildPopup(canvas, {.title = title, .size = kPanelSize});
    // Everything below is placed in the frame's body, so parts of full width take `size.x` and not
    // the width of kPanelSize.
    RectTransform& body = *popup.frame.body;
    const glm::vec2 size = body.Size();

    // Both anchors sit at the top centre, so the position runs from that edge down to the block's
    // centre: a height of 90 gives -45.
    RectTransform& banner = AddUiChild(body, "Banner", {size.x, kBannerHeight});
    banner.anchorMin = banner.anchorMax = {0.5f, 1};
    banner.anchoredPosition = {0, -kBannerHeight * 0.5f};
    popup.banner = AddShape(banner, kBannerColour, kBannerHeight * 0.5f);
    popup.bannerText = BuildTitleText(banner, "", {size.x - 60, kBannerHeight - 16}, theme.colors.cocoa);
    banner.GetObject().SetActive(false);

    // `y` is the top edge of the next block, 0 at the body's top and falling. It starts at -100,
    // which keeps the banner's room even while the banner is hidden.
    float y = -kBannerHeight - 10;
    RectTransform& picture = AddUiChild(body, "Picture", {kPicture, kPicture});
    picture.anchorMin = picture.anchorMax = {0.5f, 1};
    picture.anchoredPosition = {0, y - kPicture * 0.5f};
    popup.icon = AddPicture(picture, "kit/gem", kPicture);
    // Sits on the picture's top right corner, moved 38 inwards and 57 down.
    RectTransform& badge = AddUiChild(picture, "SaleTag", {kSaleTag, kSaleTag});
    badge.anchorMin = badge.anchorMax = {1, 1};
    badge.anchoredPosition = {-kSaleTag * 0.2f, -kSaleTag * 0.3f};
    popup.saleTag = AddPicture(badge, "kit/star", kSaleTag);
    badge.GetObject().SetActive(false);
    y -= kPicture + 10;

    // The picture has brought `y` to -570, so the timer's centre lies at -605 and the grid starts
    // at -660.
    popup.timer = BuildCountdownLabel(body, kTimerSize, "");
    popup.timer.rect->anchorMin = popup.timer.rect->anchorMax = {0.5f, 1};
    popup.timer.rect->anchoredPosition = {0, y - kTimerSize.y * 0.5f};
    y -= kTimerSize.y + kAmountGap;

    // Two columns of contents: gems and energy first, then the pieces.
    RectTransform& grid = AddUiChild(body, "Amounts", {size.x, 3 * kAmountSize.y + 2 * kAmountGap});
    grid.anchorMin = grid.anchorMax = {0.5f, 1};
    grid.anchoredPosition = {0, y - grid.Size().y * 0.5f};
    int slot = 0;
    // Fills the cells from left to right, then down: x is -160 or 160, and y is 130, 0 or -130
    // from the grid's centre. Slot 3, for example, is column 1 of row 1, at (160, 0). The six
    // placed widgets use up the three rows that the grid's height allows for.
    auto place = [&](Component& widget) {
        const int column = slot % 2;
        const int row = slot / 2;
        ++slot;
        widget.GetComponent<RectTransform>()->anchoredPosition = {
            (column == 0 ? -0.5f : 0.5f) * (kAmountSize.x + kAmountGap),
            grid.Size().y * 0.5f - kAmountSize.y * 0.5f - row * (kAmountSize.y + kAmountGap)};
    };
    popup.gemInfo = BuildGemInfo(grid, kAmountSize);
    place(*popup.gemInfo);
    popup.energyInfo = BuildEnergyInfo(grid, kAmountSize);
    place(*popup.energyInfo);
    for (auto& item : popup.items) {
        item = BuildItemInfo(grid, kAmountSize);
        place(*item);
    }
    // Takes the energy's cell instead of a slot of its own, so only one of the two can be shown at
    // a time without overlap.
    popup.eventCurrency = BuildEventCurrencyInfo(grid, kAmountSize);
    popup.eventCurrency->GetComponent<RectTransform>()->anchoredPosition =
        popup.energyInfo->GetComponent<RectTransform>()->anchoredPosition;
    y -= grid.Size().y + kAmountGap;

    // Counted up from the bottom edge: the buy button fills 0 to 140, the old price 140 to 200,
    // and this strip 210 to 280.
    RectTransform& fast = AddUiChild(body, "FastEnergy", kFastEnergySize);
    fast.anchorMin = fast.anchorMax = {0.5f, 0};
    fast.anchoredPosition = {0, kBuySize.y + kFakeCostSize.y + kFastEnergySize.y * 0.5f + 10};
    AddShape(fast, theme.colors.creamShade, kFastEnergySize.y * 0.5f, theme.widgets.lineWidth,
             theme.colors.creamLine);
    RectTransform& fastIcon = AddUiChild(fast, "Icon", {kFastEnergySize.y, kFastEnergySize.y});
    fastIcon.anchorMin = fastIcon.anchorMax = {0, 0.5f};
    fastIcon.anchoredPosition = {kFastEnergySize.y * 0.5f + 6, 0};
    AddPicture(fastIcon, "kit/energy", kFastEnergySize.y * 0.8f);
    BuildBodyText(fast, "x2", {kFastEnergySize.x - kFastEnergySize.y * 2, kFastEnergySize.y - 10});
    fast.GetObject().SetActive(false);
    popup.fastEnergyOffer = fast.GetObject();

    RectTransform& was = AddUiChild(body, "FakeCost", kFakeCostSize);
    was.anchorMin = was.anchorMax = {0.5f, 0};
    was.anchoredPosition = {0, kBuySize.y + kFakeCostSize.y * 0.5f};
    popup.fakeCost = BuildBodyText(was, "", kFakeCostSize);
    popup.fakeCost->color = theme.colors.cocoaSoft;
    RectTransform& strike = AddUiChild(was, "Strike", {kFakeCostSize.x * 0.5f, 6});
    AddShape(strike, kStrikeColour, 3);

    popup.buy = BuildButton(body, {.style = ButtonStyle::Green, .label = "$0", .size = kBuySize});
    popup.buy.rect->anchorMin = popup.buy.rect->anchorMax = {0.5f, 0};
    popup.buy.rect->anchoredPosition = {0, kBuySize.y * 0.5f};
    return popup;
}

}  // namespace nest
