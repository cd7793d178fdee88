#pragma once

#include "store/purchasing/iap_data.h"
#include "store/shop/bundle_card_layout.h"

namespace nest {

/// Shows `record` on a deal's card: its picture, price and contents (gems, energy, the first two
/// pieces), and with `marks` the remove-ads mark and sale badge that the daily deal carries.
void ShowDealBundle(const BundleCard& card, const IAPData& record, bool marks);

/// Shows the sold-out plate in the price button's place, or the button.
void ShowSoldOut(const BundleCard& card, bool soldOut);

}  // namespace nest
