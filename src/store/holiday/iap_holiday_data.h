#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/record.h"

namespace nest {

class IAPHolidayOfferData;

/// One holiday of the design data: when it runs and how it dresses the holiday bundle.
struct IAPHolidayData {
    /// Its position in the holiday table; a running offer's preference stores it.
    int ID = 0;
    std::string sprite;
    std::string buttonSprite;
    /// Its upper-case form is the pop-up's title key.
    std::string title;
    /// Its upper-case form is the pop-up's banner key; the text itself is the shop card's.
    std::string bannerText;
    /// Date texts. With one date the holiday comes back every year on its month and day; with several,
    /// each is a full date.
    std::vector<std::string> startDate{""};
    /// Days.
    int duration = 0;
    /// "#RRGGBB".
    std::string bannerColor;
    std::string windowColor;

    glm::vec4 BannerTint() const;
    glm::vec4 WindowTint() const;

    NEST_RECORD(ID, sprite, buttonSprite, title, bannerText, startDate, duration, bannerColor, windowColor)
};

/// The holiday tables of `store/holiday_offers.json`, beside its products.
struct HolidayDesign {
    static constexpr const char* kPath = "store/holiday_offers.json";
    /// By `ID`.
    std::vector<IAPHolidayData> Holidays;
    /// The product ids of the four band bundles, lowest band first.
    std::vector<std::string> Offers;

    /// Reads and checks the tables; throws `RecordError` naming the field and the reason.
    static HolidayDesign Read();
    /// The bundles of `ids` from the catalogue, in that order.
    static std::vector<std::shared_ptr<IAPHolidayOfferData>> OfferRecords(
        const std::vector<std::string>& ids);
};

}  // namespace nest
