/*
 * Keeps the energy balance of the board in play and chooses what opens when it runs out. Callers
 * test CanUse, then call Use; the balance and the sale record live in save data, the listeners and
 * the infinite flag in application state. On the main board a failed test either offers the next
 * step of the sale, tracked by EnergySalesPurchased, or opens the refill screen, while the event
 * board leaves new sales to its own controller.
 */
#include "economy/energy/energy_manager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "economy/daily_missions/ui_view_daily_mission.h"
#include "economy/energy_refill/ui_view_energy_refill.h"
#include "engine/data/log.h"
#include "engine/data/numbers.h"
#include "engine/time/date_time.h"
#include "events/controller/events_controller.h"
#include "events/event_board/event_board_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/timing/timer.h"
#include "home/vacation/vacation_upgrade_controller.h"
#include "online/analytics/analytics.h"
#include "online/clock/network_time.h"
#include "store/offers/iap_special_offer.h"

namespace nest {

namespace {

constexpr int kSaleAfterUses = 150;
constexpr double kSaleDays = 1.0;
constexpr double kFreshAfterDays = 7.0;
constexpr int kStarterOffer = 3;
constexpr int kSuperOffer = 4;
constexpr int kUltraOffer = 12;
constexpr const char* kSaleLocation = "BoardView";

// The board is looked up on each call, so a kept reference would go on pointing at the former
// board's save after a switch.
int& EnergyTarget() {
    return SaveManager::IsEventBoard() ? EventsController::EventSaveData().EventBoardData.Energy
                                       : PersistentData::Data().Energy;
}

/// Whole seconds until the sale's end; an unreadable end counts as one second ago.
int SecondsUntilSaleEnd(const std::string& stamp) {
    try {
        return Timer::CalcSecondsUntil(stamp);
    } catch (const std::exception& error) {
        LogError("Error parsing energy flash sale: {}", error.what());
        // Both callers treat 0 or less as over, so a stamp that can't be read ends the sale
        // instead of holding it open.
        return -1;
    }
}

/// On the event board: whether a sale still runs (then the refill screen opens), else asks the event
/// board for a new one.
void EventBoardOutOfEnergy() {
    EnergySaveData& record = SaveManager::GetEnergyData();
    if (!record.FlashSaleTimestamp.empty()) {
        if (SecondsUntilSaleEnd(record.FlashSaleTimestamp) > 0) {
            UIViewEnergyRefill::Open();
            return;
        }
        record.EnergyUses = 0;
        record.FlashSaleTimestamp.clear();
        SaveManager::Save(false, false);
    }
    EventBoardController::Instance().GiveEnergyFlashSale();
}

void MainBoardOutOfEnergy(int amount) {
    EnergySaveData& record = PersistentData::Data().EnergyData;
    if (record.ShouldAllowRefills) {
        if (!record.FlashSaleTimestamp.empty() && SecondsUntilSaleEnd(record.FlashSaleTimestamp) <= 0) {
            record.FlashSaleTimestamp.clear();
            record.EnergyUses = 0;
            // A lapsed sale sets the ladder back: a status below StarterPurchased returns to
            // Fresh, any other to StarterPurchased. The test relies on the order of the
            // enumerators.
            record.EnergySalesPurchased = record.EnergySalesPurchased < EnergySaleStatus::StarterPurchased
                                              ? EnergySaleStatus::Fresh
                                              : EnergySaleStatus::StarterPurchased;
            PersistentData::Save(false, false);
        }
        // Right after a lapse EnergyUses is 0, so this opens the refill screen.
        if (EnergyManager::ShouldShowSale())
            EnergyManager::GiveFlashEnergyOffer();
        else
            UIViewEnergyRefill::Open();
    }
    // Raised even when refills are not allowed and no screen has opened.
    EnergyManager::OnUnavailableEnergyRequested()(amount, EnergyManager::Energy());
}

}  // namespace

int EnergyManager::Energy() {
    return EnergyTarget();
}

void EnergyManager::SetEnergy(int value) {
    EnergyTarget() = value;
}

// Not a plain query: a false result may already have opened a screen, so call it only for a real
// attempt to spend.
bool EnergyManager::CanUse(int amount) {
    if (Energy() >= amount || Infinite()) return true;
    if (SaveManager::IsEventBoard())
        EventBoardOutOfEnergy();
    else
        MainBoardOutOfEnergy(amount);
    return false;
}

void EnergyManager::Use(int amount) {
    // The balance changes before the event so that listeners receive the new total. While energy
    // is infinite the total stays, but the amount is still reported and counted as spent.
    if (!Infinite()) SetEnergy(Energy() - amount);
    S().onEnergyChanged(amount, Energy());
    Analytics::IncreaseEnergyUsage();
    PersistentData::Data()._spendEnergy += amount;
    if (UIViewDailyMission::HomeHasButton()) UIViewDailyMission::CheckMissionCompletion(false);
    PersistentData::Save(false, false);
    VacationUpgradeController::AddToGoalPrereqs({.name = "Energy",
                                                 .amount = static_cast<float>(amount),
                                                 .category = VacationGoalPrereqCategory::Energy,
                                                 .mergeType = static_cast<MergeType>(0),
                                                 .level = 0});
}

void EnergyManager::Give(int amount) {
    SetEnergy(Energy() + amount);
    S().onEnergyChanged(amount, Energy());
    SaveManager::Save(false, false);
}

void EnergyManager::DebugSetEnergy(int amt) {
    amt = std::clamp(amt, 0, std::numeric_limits<int>::max());
    // The event carries a size without a sign: going from 100 to 30 reports 70 and the new total
    // 30.
    const int amount = std::abs(amt - Energy());
    SetEnergy(amt);
    S().onEnergyChanged(amount, Energy());
    SaveManager::Save(false, false);
}

void EnergyManager::SetupInfiniteTimestamp(int mins) {
    const DateTime now = NetworkTime::Now();
    DateTime end = now.AddSeconds(mins * 60.0);
    int length = mins;
    if (const std::optional<DateTime> running = DateTime::Parse(SaveManager::GetInfiniteEnergyTimestamp())) {
        // With 10 minutes still running, 30 more end 40 minutes from now, and the stored length
        // becomes 40 + 1 = 41.
        end = end.AddSeconds(static_cast<double>(SecondsBetween(now, *running)));
        length = RoundHalfEven(static_cast<float>(SecondsBetween(now, end)) / 60.0f) + 1;
    }
    // The stamp must be stored before the event, because the energy counter reads it in its
    // handler to start the countdown.
    SaveManager::SetInfiniteEnergyTimestamp(end.ToString(), length);
    SetInfiniteEnergy(true);
}

void EnergyManager::SetInfiniteEnergy(bool status) {
    S().infinite = status;
    // Raised even when the flag hasn't changed, which lets an extension restart the counter's
    // countdown.
    S().onInfiniteEnergy(status);
}

bool EnergyManager::ShouldShowSale() {
    const EnergySaveData& record = PersistentData::Data().EnergyData;
    const EnergySaleStatus status = record.EnergySalesPurchased;
    // A step that was shown but not bought is not offered again: 150 uses with StarterShown give
    // false.
    return record.EnergyUses >= kSaleAfterUses &&
           (status == EnergySaleStatus::Fresh || status == EnergySaleStatus::StarterPurchased ||
            status == EnergySaleStatus::SuperPurchased);
}

void EnergyManager::GiveFlashEnergyOffer() {
    PlayerData& player = PersistentData::Data();
    EnergySaveData& record = player.EnergyData;
    const DateTime now = NetworkTime::Now();
    // A week without spending starts the ladder again: with SuperPurchased and a last purchase 8
    // days ago, the starter offer comes next, not the ultra one. An unreadable date leaves the
    // status as it is.
    if (const std::optional<DateTime> last = DateTime::Parse(player.PurchaserData.LastSpendTime))
        if (SecondsBetweenExact(*last, now) / NetworkTime::kSecondsPerDay >= kFreshAfterDays)
            record.EnergySalesPurchased = EnergySaleStatus::Fresh;

    int offer = kStarterOffer;
    switch (record.EnergySalesPurchased) {
        case EnergySaleStatus::SuperPurchased:
            record.EnergySalesPurchased = EnergySaleStatus::UltraShown;
            offer = kUltraOffer;
            break;
        case EnergySaleStatus::StarterPurchased:
            record.EnergySalesPurchased = EnergySaleStatus::SuperShown;
            offer = kSuperOffer;
            break;
        default:
            record.EnergySalesPurchased = EnergySaleStatus::StarterShown;
            break;
    }
    record.FlashSaleTimestamp = now.AddDays(kSaleDays).ToString();
    // Step and end are saved before the offer opens, so the sale counts even if no IAPSpecialOffer
    // is registered.
    PersistentData::Save(false, false);
    if (IAPSpecialOffer* offers = IAPSpecialOffer::Registered())
        offers->GiveOffer(offers->GetOffer(offer), IAPSpecialOffer::OpenType::pop_up, kSaleLocation, true);
}

// The infinite flag stays, and listeners must subscribe again, as the energy counter does in
// Start.
void EnergyManager::ResetDelegates() {
    State& state = S();
    state.onEnergyChanged.Clear();
    state.onInfiniteEnergy.Clear();
    state.onUnavailableEnergyRequested.Clear();
}

}  // namespace nest
