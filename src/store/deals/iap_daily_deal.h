#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/timing/time_tracker.h"
#include "store/purchasing/iap_data.h"
#include "store/shop/bundle_card_layout.h"

namespace nest {

/// The shop's daily deal: one of fifteen bundles, chosen by the spending band and a day of a five-day
/// cycle that moves on at each daily reset, to be bought once a day.
class IAPDailyDeal : public Component {
public:
    static constexpr const char* DailyDealSaveName = "DailyDealTimestamp";
    static constexpr const char* DaySaveName = "DailyDealDay";
    static constexpr const char* PurchasedSave = "DailyDealPurchased";
    static constexpr int kDays = 5;
    static constexpr int kBands = 5;

    /// The end of the deal's day: the next daily reset, as time-stamp text.
    std::string DailyDealTimestamp;
    /// 0 to 4.
    int Day = 0;
    bool Purchased = false;
    std::unique_ptr<nest::TimeTracker> TimeTracker;
    /// The bundle on show.
    std::shared_ptr<IAPData> Data;
    std::vector<std::shared_ptr<IAPData>> DailyDealsData;
    BundleCard Card;
    bool priceLocal = false;

    /// Shows the bundle of the current band and day, and whether it is sold out; called again when
    /// remove-ads is bought, since the bundle on show may hold it.
    void GetDailyDeal();
    /// The band table's bundle; null for a band or day outside it.
    std::shared_ptr<IAPData> GetDailyDealData(int band, int day) const;
    void Setup(std::shared_ptr<IAPData> record);
    void OnPurchaseClick();
    /// Marks today's deal bought, once its goods were granted.
    void SellOut();

protected:
    void Start() override;
    void Update() override;

private:
    void CheckTimer();
    void OnTimerExpired();
    void OnGameFocus(bool focused);

    /// Trackers replaced from inside their own raise, dropped at the next frame.
    std::vector<std::unique_ptr<nest::TimeTracker>> retired_;
};

}  // namespace nest
