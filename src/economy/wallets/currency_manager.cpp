/*
 * Reads, spends and grants stars and gems, and tells listeners, the save and analytics about it.
 * Stars live in one of several wallets, chosen by CurrencyTarget from the board and room in play,
 * while gems always live in the main save. Changes follow one order: the balance is written, then
 * the event fires with the new total, then the save is asked for.
 */
#include "economy/wallets/currency_manager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "board/board_screen/ui_view_board.h"
#include "economy/daily_missions/ui_view_daily_mission.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "online/analytics/analytics.h"

namespace nest {

namespace {

constexpr const char* kSeasonalSource = "seasonal_event";

/// The seasonal room's wallet is in play while the home set shows that room and the board screen is
/// closed; the board screen always plays the board's own wallet.
bool SeasonalWalletInPlay() {
    return SaveManager::InSeasonalRoom() && !UIViewBoard::IsOpen();
}

// Returns a reference into the save data itself, so assigning through it changes the stored
// balance. The main save's wallet is the fallback when no event wallet applies.
int& CurrencyTarget(bool forWrite) {
    EventSave& event = EventsController::EventSaveData();
    if (forWrite && SaveManager::IsEventBoard()) return event.EventBoardData.Currency;
    if (SeasonalWalletInPlay()) return event.SeasonalEventData.Currency;
    if (SaveManager::IsEventBoard()) return event.EventBoardData.Currency;
    return PersistentData::Data().Currency;
}

std::string SourceInPlace(const std::string& source) {
    return SaveManager::InSeasonalRoom() ? kSeasonalSource : source;
}

// Negative input becomes 0: -5 gives 0, and 250 stays 250.
int ClampBalance(int amt) {
    return std::clamp(amt, 0, std::numeric_limits<int>::max());
}

}  // namespace

int CurrencyManager::Currency() {
    return CurrencyTarget(false);
}

void CurrencyManager::SetCurrency(int value) {
    CurrencyTarget(true) = value;
}

int CurrencyManager::Gems() {
    return PersistentData::Data().Gems;
}

void CurrencyManager::SetGems(int value) {
    PersistentData::Data().Gems = value;
}

bool CurrencyManager::CanAfford(const Cost& cost) {
    return Currency() >= cost.Currency && Gems() >= cost.Gems;
}

// Ask CanAfford first, since the price is subtracted without a check: 3 stars less a price of 5
// would store -2. A part of the price below 1 is skipped, with no event and no analytics for that
// wallet.
void CurrencyManager::Use(const Cost& cost, const std::string& source, const std::string& detail) {
    std::string label = source;
    if (cost.Currency >= 1) {
        SetCurrency(Currency() - cost.Currency);
        // The amount is sent as a positive number when spending as well: paying 30 out of 100
        // sends (30, 70).
        S().onCurrencyChanged(cost.Currency, Currency());
        label = SourceInPlace(source);
        Analytics::DDNA_LogEvent_gameeconomy(Analytics::EconomyResource::coin, cost.Currency,
                                             Analytics::EconomyType::consumed, label, detail);
        // Stars from whichever wallet paid are added to one tally in the main save, before the
        // missions are checked.
        PersistentData::Data()._spendStars += cost.Currency;
        if (UIViewDailyMission::HomeHasButton()) UIViewDailyMission::CheckMissionCompletion(false);
    }
    if (cost.Gems >= 1) {
        SetGems(Gems() - cost.Gems);
        S().onGemsChanged(cost.Gems, Gems());
        Analytics::DDNA_LogEvent_gameeconomy(Analytics::EconomyResource::gem, cost.Gems,
                                             Analytics::EconomyType::consumed, label, detail);
    }
    SaveManager::Save(true, cost.Gems > 0);
    // Gems live in the main save, which the event board's routing does not write.
    if (cost.Gems >= 1 && SaveManager::IsEventBoard()) PersistentData::Save(true, true);
}

void CurrencyManager::GiveCurrency(int amount, const std::string& source, const std::string& detail) {
    SetCurrency(Currency() + amount);
    S().onCurrencyChanged(amount, Currency());
    SaveManager::Save(true, false);
    Analytics::DDNA_LogEvent_gameeconomy(Analytics::EconomyResource::coin, amount,
                                         Analytics::EconomyType::earned, SourceInPlace(source), detail);
}

void CurrencyManager::GiveGems(int amount, const std::string& source, const std::string& detail) {
    PlayerData& player = PersistentData::Data();
    player.Gems += amount;
    S().onGemsChanged(amount, player.Gems);
    // Goes straight to the main save, where gems live, and not through SaveManager as GiveCurrency
    // does.
    PersistentData::Save(true, amount > 1);
    Analytics::DDNA_LogEvent_gameeconomy(Analytics::EconomyResource::gem, amount,
                                         Analytics::EconomyType::earned, source, detail);
}

void CurrencyManager::DebugSetCurrency(int amt) {
    amt = ClampBalance(amt);
    // Has to be taken before the balance is overwritten. It is a distance without a sign: going
    // from 100 to 40 reports 60.
    const int amount = std::abs(amt - Currency());
    SetCurrency(amt);
    S().onCurrencyChanged(amount, Currency());
    SaveManager::Save(false, false);
}

void CurrencyManager::DebugSetGems(int amt) {
    amt = ClampBalance(amt);
    const int amount = std::abs(amt - Gems());
    SetGems(amt);
    S().onGemsChanged(amount, Gems());
    PersistentData::Save(false, false);
}

// Drops all listeners of both events, including the counters subscribed by UIViewTop::Init, which
// then show no further changes until they subscribe again.
void CurrencyManager::ResetDelegates() {
    S().onCurrencyChanged.Clear();
    S().onGemsChanged.Clear();
}

}  // namespace nest
