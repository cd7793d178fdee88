#include "economy/wallets/currency_manager.h"

#include "events/controller/events_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "online/analytics/analytics.h"

namespace nest {

int CurrencyManager::Currency() {
    return SaveManager::IsEventBoard() ? EventsController::EventSaveData().EventBoardData.Currency
                                       : PersistentData::Data().Currency;
}

int CurrencyManager::Gems() {
    return PersistentData::Data().Gems;
}

void CurrencyManager::GiveGems(int amount, const std::string& source, const std::string& detail) {
    PlayerData& player = PersistentData::Data();
    player.Gems += amount;
    S().onGemsChanged(amount, player.Gems);
    PersistentData::Save(true, amount > 1);
    Analytics::DDNA_LogEvent_gameeconomy(Analytics::EconomyResource::gem, amount,
                                         Analytics::EconomyType::earned, source, detail);
}

void CurrencyManager::ResetDelegates() {
    S().onCurrencyChanged.Clear();
    S().onGemsChanged.Clear();
}

}  // namespace nest
