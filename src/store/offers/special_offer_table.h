#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "store/offers/iap_special_offer_data.h"

namespace nest {

/// The special offers' design table: the offers by the indices the game names, and the shop card's
/// deals, as product ids of `data/store/special_offers.json`.
struct SpecialOfferTable {
    static constexpr const char* kPath = "store/special_offers.json";

    std::vector<std::string> Offers;
    /// Entry 0 is the limited deal.
    std::vector<std::string> DealsData;

    NEST_RECORD(Offers, DealsData)

    /// Reads the table; a bad file fails with its path, field and reason.
    static SpecialOfferTable Read();
    /// The records of `ids` in the store's catalogue; an id that is not a special offer fails.
    static std::vector<std::shared_ptr<IAPSpecialOfferData>> Resolve(const std::vector<std::string>& ids);
    /// Checks the table against a freshly read catalogue: the named indices, slots, save names, order.
    static void CheckContent();
};

}  // namespace nest
