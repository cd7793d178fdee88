/*
 * Runs the daily deal's card from three saved values: the reset stamp, the day of the cycle and
 * the mark of a purchase. Start loads the bundles, CheckTimer restores or creates the saved state
 * and starts a tracker, and GetDailyDeal puts the matching bundle on the card. When the tracker
 * expires, OnTimerExpired renews the stamp, clears the purchase and moves the day on. A tap goes
 * through PurchaseManager, whose success event leads to SellOut.
 */
#include "store/deals/iap_daily_deal.h"

#include <array>

#include "economy/task_cards/board_task_view.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/timer.h"
#include "online/clock/network_time.h"
#include "store/deals/deal_card.h"
#include "store/deals/deal_tables.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {

/// One cell of the band table: the bundle for a player who owns remove-ads, and for one who does not
/// (the same where the bundle holds no remove-ads).
struct Choice {
    // Both numbers are positions in DailyDealsData: the cell {4, 9} gives bundle 4 to an owner of
    // remove-ads and bundle 9 to other players.
    int ownsRemoveAds;
    int otherwise;
};
constexpr Choice Same(int index) {
    return {index, index};
}
// clang-format off
constexpr std::array<std::array<Choice, IAPDailyDeal::kDays>, IAPDailyDeal::kBands> kTable{{
    {{Same(0),  Same(3),  {4, 9},   Same(1),  {2, 8}}},
    {{{2, 8},   Same(6),  {4, 9},   Same(3),  Same(5)}},
    {{{6, 10},  Same(5),  Same(7),  {4, 9},   Same(11)}},
    {{Same(7),  Same(11), {6, 10},  Same(13), Same(12)}},
    {{Same(13), Same(12), Same(14), Same(11), Same(14)}},
}};
// clang-format on

Preferences& Prefs() {
    return App::Current().GetPreferences();
}

float SecondsToReset() {
    return static_cast<float>(NetworkTime::GetSecondsToDailyReset());
}

}  // namespace

void IAPDailyDeal::Start() {
    // Read here, not when the card is built: the catalogue fills as the scene wakes.
    if (DailyDealsData.empty()) DailyDealsData = DealTables::Read().Daily;
    // CheckTimer comes first because it loads Day and Purchased, which GetDailyDeal shows.
    CheckTimer();
    GetDailyDeal();
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnGameFocus(focused); });
}

void IAPDailyDeal::CheckTimer() {
    Preferences& prefs = Prefs();
    if (prefs.HasKey(DailyDealSaveName)) {
        DailyDealTimestamp = prefs.GetString(DailyDealSaveName);
        Day = prefs.GetInt(DaySaveName);
    } else {
        // Without a saved stamp a new day begins here, and Day is written from the member instead
        // of being read.
        DailyDealTimestamp = Timer::AddSecondsTo("", SecondsToReset());
        prefs.SetString(DailyDealSaveName, DailyDealTimestamp);
        prefs.SetInt(DaySaveName, Day);
        prefs.Save();
    }
    // Only the key's presence counts; SellOut stores 0 under it.
    Purchased = prefs.HasKey(PurchasedSave);
    if (TimeTracker) {
        TimeTracker->KillTimer();
        retired_.push_back(std::move(TimeTracker));
    }
    TimeTracker = std::make_unique<nest::TimeTracker>();
    TimeTracker->OnTimeExpired.AddWatched(TimeTracker->GetWatch(), [this](int) { OnTimerExpired(); });
    TimeTracker->CheckTimePassed(DailyDealTimestamp, SecondsToReset());
}

void IAPDailyDeal::OnTimerExpired() {
    // However many days were missed, the cycle moves on by one.
    Preferences& prefs = Prefs();
    // The stamp is deleted before CheckTimer, which would otherwise read the expired one back.
    // CheckTimer also saves the old Day and reads the old purchase mark, so both are put right
    // after it.
    prefs.DeleteKey(DailyDealSaveName);
    CheckTimer();
    prefs.DeleteKey(PurchasedSave);
    Purchased = false;
    Day = (Day + 1) % kDays;
    prefs.SetInt(DaySaveName, Day);
    prefs.Save();
    GetDailyDeal();
}

void IAPDailyDeal::OnGameFocus(bool focused) {
    // The countdown stood still in the background; measure the time left again.
    if (!focused || !TimeTracker || !TimeTracker->IsCounting()) return;
    TimeTracker->CheckTimePassed(DailyDealTimestamp, SecondsToReset());
}

std::shared_ptr<IAPData> IAPDailyDeal::GetDailyDealData(int band, int day) const {
    if (band < 1 || band > kBands || day < 0 || day >= kDays) return nullptr;
    // Bands count from 1 and days from 0: band 2 on day 0 reads {2, 8}, which is bundle 8 for a
    // player without remove-ads.
    const Choice& choice = kTable[static_cast<std::size_t>(band - 1)][static_cast<std::size_t>(day)];
    const std::size_t index =
        static_cast<std::size_t>(PersistentData::Data().RemoveAds ? choice.ownsRemoveAds : choice.otherwise);
    return index < DailyDealsData.size() ? DailyDealsData[index] : nullptr;
}

void IAPDailyDeal::GetDailyDeal() {
    Setup(GetDailyDealData(PersistentData::Data().PurchaserData.Band, Day));
    ShowSoldOut(Card, Purchased);
}

void IAPDailyDeal::Setup(std::shared_ptr<IAPData> record) {
    Data = std::move(record);
    // Without a bundle the card keeps what it showed, and OnPurchaseClick does nothing.
    if (!Data) return;
    ShowDealBundle(Card, *Data, true);
    if (Card.buy.button) {
        // Setup runs again for each new day. Without the removal, listeners would pile up and one
        // tap would start several purchases.
        Card.buy.button->OnClick.RemoveOwner(*this);
        Card.buy.button->OnClick.Add(*this, [this] { OnPurchaseClick(); });
    }
}

void IAPDailyDeal::OnPurchaseClick() {
    if (!Data) return;
    PurchaseManager& purchases = PurchaseManager::Instance();
    // A purchase that failed left its listener behind; this one replaces it.
    purchases.OnPurchaseSuccess.RemoveOwner(*this);
    // Added before BuyProduct, so that a success raised during that call is not missed.
    purchases.OnPurchaseSuccess.Add(*this, [this] { SellOut(); });
    purchases.BuyProduct(Data);
}

void IAPDailyDeal::SellOut() {
    Purchased = true;
    Prefs().SetInt(PurchasedSave, 0);
    Prefs().Save();
    ShowSoldOut(Card, true);
    const SceneController* scenes = SceneController::Registered();
    if (scenes && scenes->CurrentGameScene == GameScenes::Board)
        if (BoardTaskView* tasks = BoardTaskView::Registered()) tasks->ToggleReward();
    if (PurchaseManager* purchases = PurchaseManager::Registered())
        purchases->OnPurchaseSuccess.RemoveOwner(*this);
}

void IAPDailyDeal::Update() {
    // Stands ahead of the early return below, so that replaced trackers are dropped even while the
    // shop is closed.
    retired_.clear();
    PurchaseManager* purchases = PurchaseManager::Registered();
    // Setup may have written the price before the store was initialised, so the label is written
    // once more when it is.
    if (!priceLocal && Data && purchases && purchases->IsInitialized()) {
        if (Card.buy.label) Card.buy.label->text = purchases->GetLocalizedPrice(*Data);
        priceLocal = true;
    }
    if (!UIViewShop::IsOpen() || !TimeTracker || !Card.timer.text) return;
    // One second is added to the time left: with 59 seconds to go, the text is formatted from 60.
    Card.timer.text->text = Strings::Get("REFRESH_IN") + " " +
                            UIController::FormatTime(static_cast<float>(TimeTracker->SecondsToNext()) + 1);
}

}  // namespace nest
