#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "store/purchasing/iap_data.h"

namespace nest {

/// Which catalogue products the shop's own cards sell, as `data/store/shop.json` lists them beside
/// its products.
struct ShopProducts {
    static constexpr const char* kPath = "store/shop.json";

    std::vector<std::string> GemPacks;
    std::string RemoveAds;
    std::string PermBundle;

    NEST_RECORD(GemPacks, RemoveAds, PermBundle)

    static ShopProducts Read();
    /// Throws `RecordError` for an id that is not in `catalogue`.
    void Check(const std::vector<std::shared_ptr<IAPData>>& catalogue) const;
};

/// The catalogue's record of a card's product; logs an error and gives null when there is none.
std::shared_ptr<IAPData> ShopProduct(const std::string& id);

}  // namespace nest
