/*
 * Reads the ids of the products the shop's cards sell, checks them against a catalogue, and looks
 * up one record by id.
 */
#include "store/shop/shop_products.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/data/log.h"
#include "foundation/design/design_file.h"
#include "store/purchasing/iap_database.h"

namespace nest {

namespace {
std::string FullPath() {
    return (App::Current().GetAssets().ContentDir() / ShopProducts::kPath).string();
}
}  // namespace

ShopProducts ShopProducts::Read() {
    // The products themselves are the catalogue's; only the shop's own lists are read here.
    const std::string path = FullPath();
    return design_file::Read<ShopProducts>(design_file::ReadText(path), path);
}

// The catalogue must hold no null records, since the search reads their Id.
void ShopProducts::Check(const std::vector<std::shared_ptr<IAPData>>& catalogue) const {
    // Passes on the file, the field and the missing id, so that a bad entry can be found in the
    // data.
    auto check = [&](const std::string& id, const char* field) {
        if (std::none_of(catalogue.begin(), catalogue.end(),
                         [&](const auto& record) { return record->Id == id; }))
            design_file::Fail(FullPath(), field, "no product " + id);
    };
    for (const std::string& id : GemPacks) check(id, "GemPacks");
    check(RemoveAds, "RemoveAds");
    check(PermBundle, "PermBundle");
}

std::shared_ptr<IAPData> ShopProduct(const std::string& id) {
    std::shared_ptr<IAPData> record = IAPDatabase::Instance().Get<IAPData>(id);
    // The caller gets the null as well; the cards' Setup tests for it and leaves the card as
    // built.
    if (!record) LogError("The shop has no product {}", id);
    return record;
}

}  // namespace nest
