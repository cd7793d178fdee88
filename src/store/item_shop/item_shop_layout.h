#pragma once

namespace nest {

class ItemShopController;
class RectTransform;

/// Builds the flash-sale card, its slots and its controller in `holder` (the shop's item-shop
/// section) from the design tables, and sizes the holder to the card.
ItemShopController& BuildItemShop(RectTransform& holder);

}  // namespace nest
