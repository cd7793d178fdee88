#pragma once

#include <memory>
#include <vector>

#include "store/purchasing/iap_data.h"

namespace nest {

/// The bundles the two deal cards choose from, in the order their band tables index them: the
/// `DailyDeals` and `WeekendDeals` id lists of the deals' product file, each id taken from the catalogue.
struct DealTables {
    static constexpr const char* kPath = "store/deals.json";
    static constexpr int kDailyCount = 15;
    static constexpr int kWeekendCount = 7;

    std::vector<std::shared_ptr<IAPData>> Daily;
    std::vector<std::shared_ptr<IAPData>> Weekend;

    /// Throws `RecordError` naming the file and the field for a list of the wrong length or an id the
    /// catalogue does not hold.
    static DealTables Read();
};

}  // namespace nest
