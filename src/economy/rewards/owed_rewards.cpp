/*
 * Lists rewards that are earned but not yet paid in the save of the board in play, and pays them
 * by id. `Owe` and `OwePiece` append a record and return its id; `Pay` takes the record out and
 * then grants it; `PayOutstanding` settles what an earlier run left. Grants and pieces draw their
 * ids from one sequence across both saves, so an id alone finds its record. Gifts are stored in
 * the same data but are not paid here.
 */
#include "economy/rewards/owed_rewards.h"

#include <algorithm>

#include "economy/energy/energy_manager.h"
#include "economy/rewards/reward_controller.h"
#include "economy/wallets/currency_manager.h"
#include "engine/data/log.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/save_piece_data.h"

namespace nest {

namespace {

std::vector<OwedGrant>::iterator Find(std::vector<OwedGrant>& grants, int id) {
    return std::find_if(grants.begin(), grants.end(),
                        [id](const OwedGrant& grant) { return grant.Id == id; });
}

/// The highest id in either save, so that a new id never meets one left from an earlier run.
int HighestSavedId() {
    // Gives 0 when nothing is owed, so the first id is 1 and 0 stays free as the answer of a
    // refused `Owe`.
    int highest = 0;
    for (const OwedGrant& grant : PersistentData::Data().Owed.Grants) highest = std::max(highest, grant.Id);
    for (const OwedGrant& grant : EventsController::EventSaveData().EventBoardData.Owed.Grants)
        highest = std::max(highest, grant.Id);
    for (const OwedPiece& piece : PersistentData::Data().Owed.Pieces) highest = std::max(highest, piece.Id);
    for (const OwedPiece& piece : EventsController::EventSaveData().EventBoardData.Owed.Pieces)
        highest = std::max(highest, piece.Id);
    return highest;
}

std::vector<OwedPiece>::iterator FindPiece(std::vector<OwedPiece>& pieces, int id) {
    return std::find_if(pieces.begin(), pieces.end(),
                        [id](const OwedPiece& piece) { return piece.Id == id; });
}

}  // namespace

// Chosen anew at each call. An id owed on one board is not found while the other is in play:
// `IsOwed` gives false, `Pay` does nothing, and the record waits in its own save.
OwedRewardData& OwedRewards::Data() {
    return SaveManager::IsEventBoard() ? EventsController::EventSaveData().EventBoardData.Owed
                                       : PersistentData::Data().Owed;
}

int OwedRewards::Owe(MergeType wallet, int amount, const std::string& source, const std::string& detail) {
    // Checked before an id is taken. `Pay` relies on it too, since it treats whatever is neither
    // coins nor gems as energy.
    if (wallet != MergeType::Coins && wallet != MergeType::Gems && wallet != MergeType::Energy) {
        LogError("Only coins, gems and energy can be owed, not {}", MergeTypeName(wallet));
        return 0;
    }
    State& state = S();
    // Both numbers are needed. After a restart `lastId` is 0 and the saves may hold ids 3 and 7,
    // so the next is 8. Once 8 is paid its record is gone, and `lastId` makes the next one 9
    // instead of 8 again.
    state.lastId = std::max(state.lastId, HighestSavedId()) + 1;
    Data().Grants.push_back({state.lastId, wallet, amount, source, detail});
    return state.lastId;
}

int OwedRewards::OwePiece(MergeType type, int level, const std::string& tag, const std::string& source) {
    State& state = S();
    state.lastId = std::max(state.lastId, HighestSavedId()) + 1;
    Data().Pieces.push_back({state.lastId, type, level, tag, source});
    return state.lastId;
}

bool OwedRewards::IsOwed(int id) {
    auto& grants = Data().Grants;
    return Find(grants, id) != grants.end() || FindPiece(Data().Pieces, id) != Data().Pieces.end();
}

void OwedRewards::PayPiece(int id, bool stackNow) {
    auto& pieces = Data().Pieces;
    const auto found = FindPiece(pieces, id);
    if (found == pieces.end()) return;
    // A copy, because the erase below destroys the record.
    const OwedPiece piece = *found;
    // Dropped before the grant, whose own write then carries both.
    pieces.erase(found);
    if (stackNow) {
        RewardController::Instance().GiveReward(piece.Type, piece.Level, piece.Tag, piece.Source);
        return;
    }
    // The record `GiveReward` would make, but put into the save alone: the coming fill stacks it,
    // and stacking it here as well would show it twice. `Source` goes unused this way, and no
    // analytics event is sent.
    auto record = std::make_shared<SavePieceData>();
    record->Type = piece.Type;
    record->Level = piece.Level;
    record->Locked = LockState::Reward;
    record->Tag = piece.Tag;
    SaveManager::AddPieceSaveData(record, true);
}

// Looks among the grants first. An id not found there goes to `PayPiece`, which also ends quietly
// when it knows no such id.
void OwedRewards::Pay(int id) {
    auto& grants = Data().Grants;
    const auto found = Find(grants, id);
    if (found == grants.end()) {
        PayPiece(id, true);
        return;
    }
    // Copied for the same reason as in `PayPiece`: the grant is made after the record is erased.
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

// The ids are collected first because paying erases from the very list being walked. Grants come
// before pieces, each in the order they were owed, and pieces go into the save since the board has
// yet to be filled.
void OwedRewards::PayOutstanding() {
    std::vector<int> ids;
    for (const OwedGrant& grant : Data().Grants) ids.push_back(grant.Id);
    for (int id : ids) Pay(id);
    ids.clear();
    for (const OwedPiece& piece : Data().Pieces) ids.push_back(piece.Id);
    for (int id : ids) PayPiece(id, false);
}

}  // namespace nest
