/*
 * Reads the holiday design file, checks it and hands out the holidays with the ids of the four
 * band bundles. The reader parses the file into one private record, checks the bundle list against
 * the products and then each holiday, and stops at the first entry that breaks a rule. The
 * products serve these checks alone and are dropped with the record. The bundle objects that the
 * game sells come from the purchase catalogue in a second step, looked up by the ids returned
 * here.
 */
#include "store/holiday/iap_holiday_data.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/render/prop_palette.h"
#include "engine/time/date_time.h"
#include "foundation/design/design_file.h"
#include "store/holiday/iap_holiday_offer_data.h"
#include "store/purchasing/iap_database.h"

namespace nest {

namespace {

/// The band bundles every holiday sells, one per tier of the spending band.
constexpr std::size_t kBandBundles = 4;

struct HolidayFile {
    std::vector<std::shared_ptr<IAPHolidayOfferData>> Products;
    std::vector<IAPHolidayData> Holidays;
    std::vector<std::string> Offers;
    NEST_RECORD(Products, Holidays, Offers)
};

// A text that does not parse gives opaque white, so a caller gets a usable colour without
// checking.
glm::vec4 Tint(const std::string& hex) {
    const std::optional<glm::vec3> rgb = PropPalette::ParseHex(hex);
    return rgb ? glm::vec4(*rgb, 1) : glm::vec4(1);
}

}  // namespace

glm::vec4 IAPHolidayData::BannerTint() const {
    return Tint(bannerColor);
}

glm::vec4 IAPHolidayData::WindowTint() const {
    return Tint(windowColor);
}

HolidayDesign HolidayDesign::Read() {
    const std::string path = (App::Current().GetAssets().ContentDir() / kPath).string();
    HolidayFile file = design_file::Read<HolidayFile>(design_file::ReadText(path), path);
    if (file.Offers.size() != kBandBundles)
        design_file::Fail(path, "Offers", fmt::format("needs {} band bundles", kBandBundles));
    for (const std::string& id : file.Offers) {
        // Null products are skipped before their `Id` is read.
        auto found = std::find_if(file.Products.begin(), file.Products.end(),
                                  [&](const auto& product) { return product && product->Id == id; });
        if (found == file.Products.end())
            design_file::Fail(path, "Offers", id + " is not among the products");
        if ((*found)->OfferType != OfferType::Store)
            design_file::Fail(path, id, "a holiday bundle is a Store offer");
        if ((*found)->SaveName.empty()) design_file::Fail(path, id, "has no SaveName");
    }
    for (std::size_t i = 0; i < file.Holidays.size(); ++i) {
        const IAPHolidayData& holiday = file.Holidays[i];
        const std::string field = fmt::format("Holidays[{}]", i);
        // The ID is stored as a preference and must lead back to the same entry: the third holiday
        // has to carry ID 2.
        if (holiday.ID != static_cast<int>(i))
            design_file::Fail(path, field + ".ID", "must equal its position");
        if (holiday.duration <= 0) design_file::Fail(path, field + ".duration", "must be positive");
        for (const std::string* colour : {&holiday.bannerColor, &holiday.windowColor})
            if (!PropPalette::ParseHex(*colour)) design_file::Fail(path, field, "a colour is not #RRGGBB");
        for (const std::string& text : holiday.startDate) {
            // The end may touch New Year but not pass it. With one date and a duration of 10, a
            // start on 22 December ends on 1 January and passes; 23 December fails.
            const std::optional<DateTime> start = DateTime::Parse(text);
            if (!start) design_file::Fail(path, field + ".startDate", "'" + text + "' is not a date");
            // A yearly holiday is placed in the current year; crossing New Year would split it.
            if (holiday.startDate.size() == 1 &&
                start->AddDays(holiday.duration) > DateTime::FromParts(start->Year() + 1, 1, 1))
                design_file::Fail(path, field, "a one-date holiday must not cross New Year");
        }
    }
    return {std::move(file.Holidays), std::move(file.Offers)};
}

std::vector<std::shared_ptr<IAPHolidayOfferData>> HolidayDesign::OfferRecords(
    const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<IAPHolidayOfferData>> records;
    // The order of `ids` is kept because a bundle's position is its band tier.
    for (const std::string& id : ids) records.push_back(IAPDatabase::Instance().Get<IAPHolidayOfferData>(id));
    return records;
}

}  // namespace nest
