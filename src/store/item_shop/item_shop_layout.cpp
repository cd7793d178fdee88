#include "store/item_shop/item_shop_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/card.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "store/item_shop/item_purchase_button.h"
#include "store/item_shop/item_shop_controller.h"
#include "store/item_shop/item_shop_design.h"

namespace nest {

namespace {

constexpr int kColumns = 3;
constexpr float kSlotHeight = 396;
constexpr float kSlotGap = 22;
constexpr float kIconSize = 168;
constexpr float kInfoSize = 90;
constexpr glm::vec2 kBuySize{236, 100};
constexpr glm::vec2 kRemainingSize{236, 48};
constexpr glm::vec2 kTimerSize{420, 96};
constexpr float kTimerGap = 12;

ItemPurchaseButton& BuildSlot(RectTransform& grid, int index, int rows, glm::vec2 slotSize) {
    const Theme& theme = Theme::Get(grid.GetApp());
    RectTransform& slot = AddUiChild(grid, "ItemSlot" + std::to_string(index), slotSize);
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Offsets run from the grid's centre, with row 0 at the top. In two rows of slots 396 high
    // with a gap of 22, the rows sit at +209 and -209, and the middle column of three at 0.
    slot.anchoredPosition = {(column - (kColumns - 1) * 0.5f) * (slotSize.x + kSlotGap),
                             ((rows - 1) * 0.5f - row) * (slotSize.y + kSlotGap)};
    AddShape(slot, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    auto& item = slot.GetObject().AddComponent<ItemPurchaseButton>();

    RectTransform& iconRect = AddUiChild(slot, "Icon", {kIconSize, kIconSize});
    iconRect.anchorMin = iconRect.anchorMax = {0.5f, 1};
    iconRect.anchoredPosition = {0, -kIconSize * 0.5f - 24};
    // The gem is a placeholder until Setup shows the piece's own picture, scaled to this rect's
    // height.
    item.Icon = AddPicture(iconRect, "kit/gem", kIconSize);

    KitButton info = BuildButton(
        slot,
        {.style = ButtonStyle::Cream, .icon = "kit/info", .size = {kInfoSize, kInfoSize}, .round = true});
    info.root->SetName("ItemInfoButton" + std::to_string(index));
    info.rect->anchorMin = info.rect->anchorMax = {1, 1};
    info.rect->anchoredPosition = {-kInfoSize * 0.5f - 6, -kInfoSize * 0.5f - 6};
    item.InfoButton = info.button;

    RectTransform& remaining = AddUiChild(slot, "Remaining", kRemainingSize);
    remaining.anchorMin = remaining.anchorMax = {0.5f, 0};
    // Measured from the slot's foot, the centre is at 100 + 20 + 24 = 144, so the caption spans
    // 120 to 168 and clears the buy button, which ends at 112.
    remaining.anchoredPosition = {0, kBuySize.y + 20 + kRemainingSize.y * 0.5f};
    item.RemainingText = BuildCaption(remaining, "", kRemainingSize);

    // The price text brings its own gem picture.
    KitButton buy = BuildButton(slot, {.style = ButtonStyle::Purple, .label = "0", .size = kBuySize});
    buy.root->SetName("ItemBuyButton" + std::to_string(index));
    buy.rect->anchorMin = buy.rect->anchorMax = {0.5f, 0};
    buy.rect->anchoredPosition = {0, kBuySize.y * 0.5f + 12};
    item.PurchaseButton = buy.button;
    // The button's label doubles as the price text, so Setup and OverwriteCost write the cost
    // straight onto the button.
    item.CostText = buy.label;

    // The banner spans 8 to 116 above the slot's foot, which covers the buy button's 12 to 112 and
    // stays below the caption. As a raycast target it takes the taps that land there.
    RectTransform& soldOut = AddUiChild(slot, "SoldOut", {slotSize.x - 24, kBuySize.y + 8});
    soldOut.anchorMin = soldOut.anchorMax = {0.5f, 0};
    soldOut.anchoredPosition = {0, kBuySize.y * 0.5f + 12};
    AddRaisedShape(soldOut, Lift::Control, theme.colors.cream, theme.widgets.cornerRadius,
                   theme.widgets.lineWidth, theme.colors.cocoaSoft)
        .raycastTarget = true;
    BuildBodyText(soldOut, Strings::Get("SOLD_OUT"), soldOut.Size() - glm::vec2(20, 10));
    // Hidden until ShowRemaining finds no uses left.
    soldOut.GetObject().SetActive(false);
    item.SoldOutBanner = soldOut.GetObject();
    return item;
}

}  // namespace

ItemShopController& BuildItemShop(RectTransform& holder) {
    const ItemShopDesign design = ItemShopDesign::Read();
    // Rounds up, so a part-filled row counts as a whole one: 6 slots make 2 rows, 7 make 3.
    const int rows = (design.Slots + kColumns - 1) / kColumns;
    // Gaps lie only between rows: two rows take 2 * 396 + 22 = 814.
    const float gridHeight = rows * kSlotHeight + (rows - 1) * kSlotGap;
    const Theme& theme = Theme::Get(holder.GetApp());
    const float inset = theme.widgets.lineWidth * 2 + theme.panel.padding * 0.5f;
    const glm::vec2 cardSize{
        holder.Size().x, theme.widgets.cardHeaderHeight + kTimerSize.y + kTimerGap + gridHeight + 3 * inset};
    // The width is the holder's own, read above; what changes is the height, which now fits the
    // card.
    holder.sizeDelta = cardSize;
    Card card = BuildCard(holder, cardSize, Strings::Get("SHOP_SECTION_ITEMS"));
    card.root->SetName("ItemShop");
    auto& controller = card.root->AddComponent<ItemShopController>();
    controller.MergeTypes = design.MergeTypes;
    controller.BoosterTypes = design.BoosterTypes;

    CountdownLabel timer = BuildCountdownLabel(*card.body, kTimerSize, "");
    timer.rect->anchorMin = timer.rect->anchorMax = {0.5f, 1};
    timer.rect->anchoredPosition = {0, -kTimerSize.y * 0.5f};
    // The controller's Update puts the line break into the text itself, so wrapping is off to
    // avoid further breaks.
    timer.text->wrap = false;
    controller.TimerText = timer.text;

    // The slots share the card's width.
    const glm::vec2 gridSize{card.body->Size().x, gridHeight};
    // Three columns have two gaps between them: a body 944 wide gives slots of (944 - 44) / 3 =
    // 300.
    const glm::vec2 slotSize{(gridSize.x - (kColumns - 1) * kSlotGap) / kColumns, kSlotHeight};
    RectTransform& grid = AddUiChild(*card.body, "Slots", gridSize);
    grid.anchorMin = grid.anchorMax = {0.5f, 0};
    grid.anchoredPosition = {0, gridSize.y * 0.5f};
    // A slot's place in Items is also its save id, and it decides what SetupItems deals there,
    // with boosters last. Changing the order would attach saved deals to other slots.
    for (int i = 0; i < design.Slots; ++i) controller.Items.emplace_back(&BuildSlot(grid, i, rows, slotSize));
    return controller;
}

}  // namespace nest
