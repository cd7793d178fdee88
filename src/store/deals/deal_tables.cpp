/*
 * Turns the deals' product file into two lists of catalogue records. Both lists are checked on
 * every read, so a bad weekend id also stops the daily deal from loading its bundles, and the
 * other way round.
 */
#include "store/deals/deal_tables.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"
#include "store/purchasing/iap_database.h"

namespace nest {

namespace {

struct DealsFile {
    std::vector<std::string> DailyDeals;
    std::vector<std::string> WeekendDeals;
    NEST_RECORD(DailyDeals, WeekendDeals)
};

// Keeps the order of `ids`, since the band tables pick records by position: moving an id in the
// file changes which day or weekend sells it.
std::vector<std::shared_ptr<IAPData>> Resolve(const std::vector<std::string>& ids, std::size_t count,
                                              const std::string& path, const std::string& field) {
    if (ids.size() != count)
        design_file::Fail(path, field,
                          "holds " + std::to_string(ids.size()) + " ids, not " + std::to_string(count));
    std::vector<std::shared_ptr<IAPData>> records;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::shared_ptr<IAPData> record = IAPDatabase::Instance().GetIAPDataWithId(ids[i]);
        // The position goes into the field's name, as in "DailyDeals[3]".
        if (!record) design_file::Fail(path, field + "[" + std::to_string(i) + "]", "no product " + ids[i]);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

DealTables DealTables::Read() {
    const std::string path = (App::Current().GetAssets().ContentDir() / kPath).string();
    const auto file = design_file::Read<DealsFile>(design_file::ReadText(path), path);
    return {.Daily = Resolve(file.DailyDeals, kDailyCount, path, "DailyDeals"),
            .Weekend = Resolve(file.WeekendDeals, kWeekendCount, path, "WeekendDeals")};
}

}  // namespace nest
