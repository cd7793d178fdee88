/*
 * Gives a card its first price from the record and replaces it once with the store's own.
 */
#include "store/shop/local_price.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "store/purchasing/purchase_manager.h"

namespace nest {

std::string BarePrice(const IAPData& data) {
    return fmt::format("{}", data.Price);
}

void RefreshLocalPrice(bool& priceLocal, Text* text, const IAPData* data) {
    if (priceLocal || !text || !data) return;
    const PurchaseManager& store = PurchaseManager::Instance();
    // The flag stays clear here, so a later call tries again.
    if (!store.IsInitialized()) return;
    text->text = store.GetLocalizedPrice(*data);
    priceLocal = true;
}

}  // namespace nest
