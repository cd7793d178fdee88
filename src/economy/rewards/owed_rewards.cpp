#include "economy/rewards/owed_rewards.h"

#include <algorithm>

#include "economy/energy/energy_manager.h"
#include "economy/wallets/currency_manager.h"
#include "engine/data/log.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"

namespace nest {

namespace {

std::vector<OwedGrant>::iterator Find(std::vector<OwedGrant>& grants, int id) {
    return std::find_if(grants.begin(), grants.end(),
                        [id](const OwedGrant& grant) { return grant.Id == id; });
}

/// The highest id in either save, so that a new id never meets one left from an earlier run.
int HighestSavedId() {
    int highest = 0;
    for (const OwedGrant& grant : PersistentData::Data().Owed.Grants) highest = std::max(highest, grant.Id);
    for (const OwedGrant& grant : EventsController::EventSaveData().EventBoardData.Owed.Grants)
        highest = std::max(highest, grant.Id);
    return highest;
}

}  // namespace

OwedRewardData& OwedRewards::Data() {
    return SaveManager::IsEventBoard() ? EventsController::EventSaveData().EventBoardData.Owed
                                       : PersistentData::Data().Owed;
}

int OwedRewards::Owe(MergeType wallet, int amount, const std::string& source, const std::string& detail) {
    if (wallet != MergeType::Coins && wallet != MergeType::Gems && wallet != MergeType::Energy) {
        LogError("Only coins, gems and energy can be owed, not {}", MergeTypeName(wallet));
        return 0;
    }
    State& state = S();
    state.lastId = std::max(state.lastId, HighestSavedId()) + 1;
    Data().Grants.push_back({state.lastId, wallet, amount, source, detail});
    return state.lastId;
}

bool OwedRewards::IsOwed(int id) {
    auto& grants = Data().Grants;
    return Find(grants, id) != grants.end();
}

void OwedRewards::Pay(int id) {
    auto& grants = Data().Grants;
    const auto found = Find(grants, id);
    if (found == grants.end()) return;
    const OwedGrant grant = *found;
    // Dropped before the grant, whose own write then carries both.
    grants.erase(found);
    switch (grant.Wallet) {
        case MergeType::Coins:
            CurrencyManager::GiveCurrency(grant.Amount, grant.Source, grant.Detail);
            break;
        case MergeType::Gems:
            CurrencyManager::GiveGems(grant.Amount, grant.Source, grant.Detail);
            // Gems are in the main save; on the event board the record that owed them is not.
            if (SaveManager::IsEventBoard()) SaveManager::Save(false, false);
            break;
        default:
            EnergyManager::Give(grant.Amount);
            break;
    }
}

void OwedRewards::PayOutstanding() {
    std::vector<int> ids;
    for (const OwedGrant& grant : Data().Grants) ids.push_back(grant.Id);
    for (int id : ids) Pay(id);
}

}  // namespace nest
