#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/date_time.h"
#include "foundation/timing/time_tracker.h"
#include "store/purchasing/iap_data.h"
#include "store/shop/bundle_card_layout.h"

namespace nest {

class Object;

/// The shop's weekend deal: from Friday 17:00 to Monday 00:00 on the device's clock, one of seven
/// bundles chosen by the spending band and a weekend of a three-weekend cycle, to be bought once.
class IAPWeekendDeal : public Component {
public:
    static constexpr const char* WeekendDealSaveName = "WeekendDealTimestamp";
    static constexpr const char* WeekendSaveName = "WeekendDealDay";
    static constexpr const char* PurchasedSave = "WeekendDealPurchased";
    static constexpr int kWeekends = 3;
    /// Friday's hours from this one on belong to the weekend.
    static constexpr int kFridayStartHour = 17;

    /// The end of the running deal (Monday 00:00 local), as time-stamp text.
    std::string WeekendDealTimestamp;
    /// 0 to 2.
    int Weekend = 0;
    bool Purchased = false;
    std::unique_ptr<nest::TimeTracker> TimeTracker;
    std::shared_ptr<IAPData> Data;
    std::vector<std::shared_ptr<IAPData>> DealsData;
    BundleCard Card;
    /// The shop's holder of the card: shown and hidden with it.
    Handle<Object> Holder;
    bool _priceLocal = false;

    /// The band table's bundle; null for a band or weekend outside it.
    std::shared_ptr<IAPData> GetDealData(int band, int weekend) const;
    /// Friday from 17:00, Saturday and Sunday.
    static bool IsWeekend(DateTime time);
    /// Whole seconds from the device's local now to the coming Monday 00:00 (a week on, on a Monday),
    /// counted from the start of the current minute.
    static int GetSecondsToEndOfDeal();
    void Setup(std::shared_ptr<IAPData> record);
    void OnPurchaseClick();
    /// Marks this weekend's deal bought and hides the card, once its goods were granted.
    void SellOut();

protected:
    void Start() override;
    void Update() override;

private:
    void CheckWeekendStarted();
    void CheckTimer();
    void OnTimerExpired();
    void OnGameFocus(bool focused);
    void ShowCard(bool shown);
};

}  // namespace nest
