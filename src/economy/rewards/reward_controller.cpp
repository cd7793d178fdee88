/*
 * Keeps the stack of granted pieces and moves its top one onto the board. A piece enters through
 * `GiveReward` when new or `LoadReward` when it comes from the save, and leaves through
 * `OnButtonClickSpawn` or `DeleteTypeFromRewards`. Adding and placing raise an event after the
 * stack has changed, so listeners can read the new state; reordering and deleting refresh
 * `RewardUI` directly.
 */
#include "economy/rewards/reward_controller.h"

#include <algorithm>

#include "board/grid/board.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/rewards/reward_ui.h"
#include "engine/data/log.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/save_piece_data.h"
#include "online/analytics/analytics.h"

namespace nest {

namespace {
// Rewards given with this source are left out of analytics.
constexpr const char* kDebugSource = "Debug";
}  // namespace

void RewardController::Start() {
    // Whatever was still owed when this board's scene last ended is paid as it starts again.
    OwedRewards::PayOutstanding();
}

void RewardController::GiveReward(MergeType type, int level, const std::string& tag,
                                  const std::string& source) {
    auto record = std::make_shared<SavePieceData>();
    record->Type = type;
    record->Level = level;
    record->Locked = LockState::Reward;
    record->Tag = tag;
    SaveManager::AddPieceSaveData(record, true);
    // Stacked before the event below, because `RewardUI` reads count and top from the stack when
    // it hears of it.
    Rewards.push_back(record);
    if (source != kDebugSource) Analytics::DDNA_LogEvent_itemadded(type, level, source);
    OnRewardRecieved(record);
}

// Sends no analytics event, as the piece is not newly gained.
void RewardController::LoadReward(std::shared_ptr<SavePieceData> data) {
    Rewards.push_back(data);
    OnRewardRecieved(data);
}

// The reference points into `Rewards`, so it must not be kept across a change of the stack.
const std::shared_ptr<SavePieceData>& RewardController::GetCurrentReward() const {
    return Rewards.back();
}

std::shared_ptr<SavePieceData> RewardController::GetPendingReward(MergeType type, int level) const {
    // Searched from the bottom, so of two equal rewards this finds the one that would be placed
    // last.
    for (const auto& reward : Rewards)
        if (reward->Type == type && reward->Level == level) return reward;
    return nullptr;
}

void RewardController::PromoteToTopOfStack(const SavePieceData& pieceData) {
    // Compared by address, since several rewards of the same kind and level may be stacked.
    const auto found = std::find_if(Rewards.rbegin(), Rewards.rend(),
                                    [&](const auto& reward) { return reward.get() == &pieceData; });
    if (found == Rewards.rend()) {
        LogError(
            "Could not promote reward to top of stack because it was not found in the players reward stack: "
            "type {}, lvl: {}",
            MergeTypeName(pieceData.Type), pieceData.Level);
        return;
    }
    std::shared_ptr<SavePieceData> record = *found;
    // `base()` of a reverse iterator points one element further on, hence the `next`. In A, B, C
    // with B found, `found.base()` is C and this erases B; the push then gives A, C, B. `record`
    // keeps the piece alive in between.
    Rewards.erase(std::next(found).base());
    Rewards.push_back(std::move(record));
    if (RewardUI) RewardUI->UpdateUI();
}

void RewardController::DeleteTypeFromRewards(MergeType type) {
    // Goes from the top down so that an erase moves only entries already visited; upwards, the one
    // after each removed reward would be skipped.
    for (std::size_t i = Rewards.size(); i-- > 0;) {
        if (Rewards[i]->Type != type) continue;
        const std::shared_ptr<SavePieceData> record = Rewards[i];
        Rewards.erase(Rewards.begin() + static_cast<std::ptrdiff_t>(i));
        SaveManager::RemovePieceSaveData(*record, true);
        if (RewardUI) RewardUI->UpdateUI();
    }
}

// Does not look for room on the board: `RewardUI::OnClick` checks that before it calls.
void RewardController::OnButtonClickSpawn() {
    if (Rewards.empty()) return;
    std::shared_ptr<SavePieceData> top = Rewards.back();
    Rewards.pop_back();
    Board& board = Board::Instance();
    if (BackgroundTile* tile = board.GetTile(kSpawnTileX, kSpawnTileY))
        board.SpawnPiece(top->Type, top->Level, LockState::Reward, *tile, top, -1, top->Tag, true);
    // Raised after the pop, so listeners see the stack without this reward.
    OnRewardClaimed();
    SaveManager::Save(false, false);
}

}  // namespace nest
