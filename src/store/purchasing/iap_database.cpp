/*
 * Loads the store's product records from the design files and finds them by id. Read goes through
 * the catalogue's list of files, reads each as the record type that its kind names and gathers all
 * products in one list, in file order. Initialize keeps that list in Data, which GetIAPDataWithId
 * searches. Bad data stops the whole load, so a partly read list is never returned.
 */
#include "store/purchasing/iap_database.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"
#include "store/holiday/iap_holiday_offer_data.h"
#include "store/offers/iap_special_offer_data.h"
#include "store/trust_fund/trust_fund_reward_data.h"

namespace nest {

namespace {

/// One feature's product file: its products, beside the feature's own tables, which it reads itself.
template <class T>
struct ProductFile {
    std::vector<std::shared_ptr<T>> Products;
    NEST_RECORD(Products)
};

struct CatalogueEntry {
    std::string File;
    /// "Product", "SpecialOffer", "HolidayOffer" or "TrustFund": the record kind of its products.
    std::string Kind;
    NEST_RECORD(File, Kind)
};

struct CatalogueFile {
    std::vector<CatalogueEntry> Files;
    NEST_RECORD(Files)
};

// Records are created as T but listed by base pointer, so Get can cast them back to T later. Null
// entries are dropped because the id check in Read dereferences each record.
template <class T>
void ReadProducts(const std::string& text, const std::string& path,
                  std::vector<std::shared_ptr<IAPData>>& into) {
    for (auto& product : design_file::Read<ProductFile<T>>(text, path).Products)
        if (product) into.push_back(std::move(product));
}

}  // namespace

std::vector<std::shared_ptr<IAPData>> IAPDatabase::Read() {
    const std::filesystem::path folder = App::Current().GetAssets().ContentDir();
    const std::string cataloguePath = (folder / kCataloguePath).string();
    const auto catalogue =
        design_file::Read<CatalogueFile>(design_file::ReadText(cataloguePath), cataloguePath);
    std::vector<std::shared_ptr<IAPData>> data;
    // Counts by index so that an error can name the entry, as in Files[2].Kind.
    for (std::size_t i = 0; i < catalogue.Files.size(); ++i) {
        const CatalogueEntry& entry = catalogue.Files[i];
        const std::string path = (folder / "store" / entry.File).string();
        const std::string text = design_file::ReadText(path);
        if (entry.Kind == "Product")
            ReadProducts<IAPData>(text, path, data);
        else if (entry.Kind == "SpecialOffer")
            ReadProducts<IAPSpecialOfferData>(text, path, data);
        else if (entry.Kind == "HolidayOffer")
            ReadProducts<IAPHolidayOfferData>(text, path, data);
        else if (entry.Kind == "TrustFund")
            ReadProducts<TrustFundRewardData>(text, path, data);
        else
            design_file::Fail(cataloguePath, "Files[" + std::to_string(i) + "].Kind",
                              "unknown kind " + entry.Kind);
    }
    // Checked once all files are in, since a duplicate may sit in another file. A lookup stops at
    // the first match, so a second record with the same id could never be found.
    std::set<std::string> ids;
    for (const auto& record : data) {
        if (record->Id.empty()) design_file::Fail(cataloguePath, "Id", "a product has no id");
        if (!ids.insert(record->Id).second)
            design_file::Fail(cataloguePath, record->Id, "the id is not unique");
    }
    return data;
}

void IAPDatabase::Initialize() {
    Data = Read();
}

// Returns a share of the stored record, not a copy: a change made through it is seen by every
// holder.
std::shared_ptr<IAPData> IAPDatabase::GetIAPDataWithId(const std::string& id) const {
    for (const auto& record : Data)
        if (record->Id == id) return record;
    return nullptr;
}

}  // namespace nest
