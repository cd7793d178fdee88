/*
 * Reads the list of special offers, turns product ids into catalogue records, and checks that the
 * list keeps the layout which the fixed indices rely on. Read yields ids only; Resolve looks them
 * up in the live catalogue, while CheckContent works on one read afresh. Both go through Find, and
 * a problem found here ends in design_file::Fail with the file and the field. The order of the
 * checks matters: the later ones index the collected offers by constants that the size check has
 * made valid.
 */
#include "store/offers/special_offer_table.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"
#include "store/purchasing/iap_database.h"

namespace nest {

namespace {

// Must stay above the highest index named below, 12, or the checks by index would read past the
// end.
constexpr std::size_t kMinOffers = 14;
constexpr std::size_t kStarterPack = 0;
constexpr const char* kStarterSaveName = "iap_starterpack";
// The first two entries pair with kFlashEnds by position; offer 12 has no fixed id ending and is
// only held to the flash type.
constexpr std::size_t kFlashOffers[] = {3, 4, 12};
constexpr const char* kFlashEnds[] = {"flashenergy00", "flashenergy02"};
constexpr std::size_t kFirstMilestone = 5;
constexpr std::size_t kLastMilestone = 10;
constexpr std::size_t kLimitedDeal = 11;
constexpr const char* kSaveNamePrefix = "iap_";

std::string FilePath() {
    return (App::Current().GetAssets().ContentDir() / SpecialOfferTable::kPath).string();
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The length is tested first, because the unsigned subtraction would wrap around for a text
    // shorter than `end`.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A record with the right id but another type is passed over and the search goes on. Nothing is
// returned after Fail, so Fail must not come back.
std::shared_ptr<IAPSpecialOfferData> Find(const std::vector<std::shared_ptr<IAPData>>& catalogue,
                                          const std::string& id, const std::string& field) {
    for (const auto& record : catalogue)
        if (record->Id == id)
            if (auto offer = std::dynamic_pointer_cast<IAPSpecialOfferData>(record)) return offer;
    design_file::Fail(FilePath(), field, id + " is not a special offer of the catalogue");
}

}  // namespace

SpecialOfferTable SpecialOfferTable::Read() {
    const std::string path = FilePath();
    return design_file::Read<SpecialOfferTable>(design_file::ReadText(path), path);
}

// Keeps the order and any repeats: result i belongs to ids[i]. A failure on the third id names the
// field "[2]".
std::vector<std::shared_ptr<IAPSpecialOfferData>> SpecialOfferTable::Resolve(
    const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<IAPSpecialOfferData>> offers;
    for (std::size_t i = 0; i < ids.size(); ++i)
        offers.push_back(Find(IAPDatabase::Instance().Data, ids[i], "[" + std::to_string(i) + "]"));
    return offers;
}

void SpecialOfferTable::CheckContent() {
    const std::string path = FilePath();
    const SpecialOfferTable table = Read();
    const auto catalogue = IAPDatabase::Read();
    auto at = [](std::size_t i) { return "Offers[" + std::to_string(i) + "]"; };
    if (table.Offers.size() < kMinOffers)
        design_file::Fail(path, "Offers",
                          "the table needs " + std::to_string(kMinOffers) + " offers or more");
    std::vector<std::shared_ptr<IAPSpecialOfferData>> offers;
    std::set<std::string> saveNames;
    for (std::size_t i = 0; i < table.Offers.size(); ++i) {
        auto offer = Find(catalogue, table.Offers[i], at(i));
        // A search from the back limited to position 0 finds the prefix only at the very start.
        if (offer->SaveName.rfind(kSaveNamePrefix, 0) != 0)
            design_file::Fail(path, at(i) + ".SaveName", "must begin with iap_");
        if (!saveNames.insert(offer->SaveName).second)
            design_file::Fail(path, at(i) + ".SaveName", "is not unique");
        if (offer->SecondsAvailableFor <= 0)
            design_file::Fail(path, at(i) + ".SecondsAvailableFor", "must be above 0");
        if (offer->Name.empty()) design_file::Fail(path, at(i) + ".Name", "names the title's text");
        offers.push_back(std::move(offer));
    }
    if (offers[kStarterPack]->SaveName != kStarterSaveName)
        design_file::Fail(path, at(kStarterPack) + ".SaveName", "the starter pack's is iap_starterpack");
    for (std::size_t i = 0; i < std::size(kFlashEnds); ++i)
        if (!EndsWith(offers[kFlashOffers[i]]->Id, kFlashEnds[i]))
            design_file::Fail(path, at(kFlashOffers[i]), std::string("must end in ") + kFlashEnds[i]);
    for (std::size_t i : kFlashOffers)
        if (offers[i]->OfferType != OfferType::Flash) design_file::Fail(path, at(i), "must be a flash offer");
    for (std::size_t i = kFirstMilestone; i <= kLastMilestone; ++i) {
        if (offers[i]->OfferType != OfferType::Milestone)
            design_file::Fail(path, at(i), "must be a milestone offer");
        // Index 5 has no milestone before it to compare with. Equal prices fail too, so each step
        // has to cost more than the last.
        if (i > kFirstMilestone && offers[i]->Price <= offers[i - 1]->Price)
            design_file::Fail(path, at(i) + ".Price", "milestone offers rise in price");
    }
    if (offers[kLimitedDeal]->OfferType != OfferType::Store)
        design_file::Fail(path, at(kLimitedDeal), "the limited deal is a store offer");
    // The empty list is tested first, since entry 0 is read right after it.
    if (table.DealsData.empty() || table.DealsData[0] != table.Offers[kLimitedDeal])
        design_file::Fail(path, "DealsData[0]", "must be the limited deal, Offers[11]");
    for (std::size_t i = 0; i < table.DealsData.size(); ++i)
        Find(catalogue, table.DealsData[i], "DealsData[" + std::to_string(i) + "]");
}

}  // namespace nest
