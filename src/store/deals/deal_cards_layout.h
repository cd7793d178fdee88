#pragma once

namespace nest {

class IAPDailyDeal;
class IAPWeekendDeal;
class UIViewShop;

struct DealCards {
    IAPDailyDeal* daily = nullptr;
    IAPWeekendDeal* weekend = nullptr;
};

/// Builds the daily and weekend deal cards in their holders of `shop`'s list and makes the daily one
/// the shop's `DailyDeal`. Each deal takes its bundles from the catalogue as it starts.
DealCards BuildDealCards(UIViewShop& shop);

}  // namespace nest
