/*
 * Offers one bundle per weekend window and keeps the card hidden otherwise. CheckWeekendStarted,
 * run from Start, saves a stamp for the coming Monday if a window is open, fills the card and
 * hands over to CheckTimer, which shows the card or ends the deal. The device's clock sets the
 * start and the end, while a tracker on the synchronised clock counts down the span between. The
 * stamp, the purchase mark and the cycle's position are kept in the preferences, so a deal carries
 * over a restart.
 */
#include "store/deals/iap_weekend_deal.h"

#include <array>

#include "economy/task_cards/board_task_view.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "online/clock/network_time.h"
#include "store/deals/deal_card.h"
#include "store/deals/deal_tables.h"
#include "store/purchasing/purchase_manager.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {

constexpr int kBands = 5;
// Bands 3 to 5 share one row.
constexpr std::array<std::array<int, IAPWeekendDeal::kWeekends>, kBands> kTable{{
    {0, 1, 2},
    {1, 3, 4},
    {3, 5, 6},
    {3, 5, 6},
    {3, 5, 6},
}};

constexpr int kFriday = 5;
constexpr int kSaturday = 6;
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kDaysPerWeek = 7;
constexpr int kMinutesPerDay = 24 * 60;

Preferences& Prefs() {
    return App::Current().GetPreferences();
}

DateTime LocalNow() {
    return App::Current().GetClock().LocalNow();
}

}  // namespace

bool IAPWeekendDeal::IsWeekend(DateTime time) {
    const int day = time.DayOfWeek();
    // Friday 16:59 is outside the window, Friday 17:00 inside.
    return (day == kFriday && time.Hour() >= kFridayStartHour) || day == kSaturday || day == kSunday;
}

int IAPWeekendDeal::GetSecondsToEndOfDeal() {
    const DateTime now = LocalNow();
    // Friday gives (1 - 5 + 7) % 7 = 3 days; without the added week the remainder would be
    // negative. At 18:30 the result is (3 * 1440 - 1110) * 60 = 192600 seconds.
    int days = (kMonday - now.DayOfWeek() + kDaysPerWeek) % kDaysPerWeek;
    if (days == 0) days = kDaysPerWeek;
    return (days * kMinutesPerDay - (now.Hour() * 60 + now.Minute())) * 60;
}

std::shared_ptr<IAPData> IAPWeekendDeal::GetDealData(int band, int weekend) const {
    // Bands count from 1: band 4 with weekend 1 reads row 3 and gives bundle 5.
    if (band < 1 || band > kBands || weekend < 0 || weekend >= kWeekends) return nullptr;
    const auto index = static_cast<std::size_t>(
        kTable[static_cast<std::size_t>(band - 1)][static_cast<std::size_t>(weekend)]);
    return index < DealsData.size() ? DealsData[index] : nullptr;
}

void IAPWeekendDeal::Start() {
    // Read here, not when the card is built: the catalogue fills as the scene wakes.
    if (DealsData.empty()) DealsData = DealTables::Read().Weekend;
    CheckWeekendStarted();
    if (SceneController* scenes = SceneController::Registered())
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnGameFocus(focused); });
}

void IAPWeekendDeal::CheckWeekendStarted() {
    Preferences& prefs = Prefs();
    Weekend = prefs.GetInt(WeekendSaveName, 0);
    const DateTime now = LocalNow();
    // A saved stamp is kept, also after a purchase, so that a restart in the same weekend does not
    // open a second deal. The card is hidden until CheckTimer has looked at that stamp.
    if (!IsWeekend(now) || prefs.HasKey(WeekendDealSaveName)) {
        ShowCard(false);
    } else {
        prefs.SetString(WeekendDealSaveName, now.AddSeconds(GetSecondsToEndOfDeal()).ToString());
        prefs.Save();
    }
    // The window is tested only here: a deal left over from an earlier weekend ends at the check below,
    // and the next one starts at the next start inside a window.
    if (!prefs.HasKey(WeekendDealSaveName)) return;
    WeekendDealTimestamp = prefs.GetString(WeekendDealSaveName);
    // The card is filled before CheckTimer, which may show it at once or move Weekend on.
    Setup(GetDealData(PersistentData::Data().PurchaserData.Band, Weekend));
    CheckTimer();
}

void IAPWeekendDeal::CheckTimer() {
    const DateTime now = LocalNow();
    // Text that does not parse counts as now, which leaves 0 seconds and ends the deal.
    const DateTime end = DateTime::Parse(WeekendDealTimestamp).value_or(now);
    const std::int64_t left = SecondsBetween(now, end);
    if (left <= 0) {
        OnTimerExpired();
        return;
    }
    if (TimeTracker) TimeTracker->KillTimer();
    TimeTracker = std::make_unique<nest::TimeTracker>();
    TimeTracker->OnTimeExpired.AddWatched(TimeTracker->GetWatch(), [this](int) { OnTimerExpired(); });
    // The tracker runs on the synchronised clock: give it the same span from its own now, and no period,
    // so that it raises once.
    TimeTracker->CheckTimePassed(NetworkTime::Now().AddSeconds(static_cast<double>(left)).ToString(), 0);
    // This brings a purchase back after a restart: the deal is still running, but its card stays
    // hidden.
    Purchased = Prefs().HasKey(PurchasedSave);
    ShowCard(!Purchased);
}

void IAPWeekendDeal::OnTimerExpired() {
    // The tracker is left to idle rather than destroyed, since this may run inside its own raise.
    if (TimeTracker) TimeTracker->KillTimer();
    Preferences& prefs = Prefs();
    // Runs 0, 1, 2, 0. A deal that ran out while the game was closed also moves it by one; a
    // weekend in which no deal was started does not.
    Weekend = (Weekend + 1) % kWeekends;
    prefs.DeleteKey(PurchasedSave);
    prefs.SetInt(WeekendSaveName, Weekend);
    prefs.DeleteKey(WeekendDealSaveName);
    prefs.Save();
    Purchased = false;
    ShowCard(false);
}

void IAPWeekendDeal::OnGameFocus(bool focused) {
    // The tracker's span was fixed when it started, so the time left is measured again from the
    // device's clock, but only while the tracker counts.
    if (!focused || !TimeTracker || !TimeTracker->IsCounting()) return;
    CheckTimer();
}

void IAPWeekendDeal::Setup(std::shared_ptr<IAPData> record) {
    Data = std::move(record);
    if (!Data) return;
    ShowDealBundle(Card, *Data, false);
    // A bought weekend deal hides its whole holder, so the sold-out plate is not used here.
    ShowSoldOut(Card, false);
    if (Card.buy.button) {
        Card.buy.button->OnClick.RemoveOwner(*this);
        Card.buy.button->OnClick.Add(*this, [this] { OnPurchaseClick(); });
    }
}

void IAPWeekendDeal::OnPurchaseClick() {
    if (!Data) return;
    PurchaseManager& purchases = PurchaseManager::Instance();
    purchases.OnPurchaseSuccess.RemoveOwner(*this);
    purchases.OnPurchaseSuccess.Add(*this, [this] { SellOut(); });
    purchases.BuyProduct(Data);
}

void IAPWeekendDeal::SellOut() {
    Purchased = true;
    // The key's presence is the mark, not its value. The stamp is left in place, so that the deal
    // still expires on Monday and the cycle moves on.
    Prefs().SetInt(PurchasedSave, 0);
    Prefs().Save();
    ShowCard(false);
    const SceneController* scenes = SceneController::Registered();
    if (scenes && scenes->CurrentGameScene == GameScenes::Board)
        if (BoardTaskView* tasks = BoardTaskView::Registered()) tasks->ToggleReward();
    if (PurchaseManager* purchases = PurchaseManager::Registered())
        purchases->OnPurchaseSuccess.RemoveOwner(*this);
}

void IAPWeekendDeal::ShowCard(bool shown) {
    if (Holder) Holder->SetActive(shown);
}

void IAPWeekendDeal::Update() {
    if (!UIViewShop::IsOpen() || !TimeTracker) return;
    PurchaseManager* purchases = PurchaseManager::Registered();
    // The price from Setup may predate the store's initialisation, so it is written once more,
    // here only while the shop is open.
    if (!_priceLocal && Data && purchases && purchases->IsInitialized()) {
        if (Card.buy.label) Card.buy.label->text = purchases->GetLocalizedPrice(*Data);
        _priceLocal = true;
    }
    if (Card.timer.text)
        Card.timer.text->text =
            Strings::Get("ENDS_IN") + " " +
            UIController::FormatTime(static_cast<float>(TimeTracker->SecondsToNext()) + 1);
}

}  // namespace nest
