#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/framework/singleton.h"
#include "foundation/records/merge_type.h"

namespace nest {

class RewardUI;
class Transform;
struct SavePieceData;

/// The reward stack beside the board: granted pieces wait here, saved with the board's pieces, until
/// the player places them one tap at a time, top first. Also pays what is still owed when its scene
/// starts.
class RewardController : public Singleton<RewardController> {
public:
    using RewardRecievedDelegate = Event<const std::shared_ptr<SavePieceData>&>;
    using RewardClaimedDelegate = Event<>;

    /// The grid tile a placed reward aims at.
    static constexpr int kSpawnTileX = 3;
    static constexpr int kSpawnTileY = 4;

    /// Bottom first; the top is the last.
    std::vector<std::shared_ptr<SavePieceData>> Rewards;
    /// Where a placed reward starts its move onto its tile; tutorials point at it.
    Handle<Transform> PieceSpawnPos;
    Handle<nest::RewardUI> RewardUI;
    RewardRecievedDelegate OnRewardRecieved;
    RewardClaimedDelegate OnRewardClaimed;

    /// Stacks a new reward on top and writes it into the board's save at once.
    void GiveReward(MergeType type, int level, const std::string& tag, const std::string& source);
    /// Puts a saved reward back on top at board load; no save.
    void LoadReward(std::shared_ptr<SavePieceData> data);
    /// The top reward; the stack must not be empty.
    const std::shared_ptr<SavePieceData>& GetCurrentReward() const;
    /// The lowest stacked reward of that kind and level; null when none.
    std::shared_ptr<SavePieceData> GetPendingReward(MergeType type, int level) const;
    /// Moves that very record to the top; an error line when it is not stacked.
    void PromoteToTopOfStack(const SavePieceData& pieceData);
    /// Removes every stacked reward of that kind, from the stack and from the save.
    void DeleteTypeFromRewards(MergeType type);
    /// Places the top reward on the board.
    void OnButtonClickSpawn();
    Transform* GetRewardSpawnPos() const { return PieceSpawnPos.Get(); }
    int GetRewardCount() const { return static_cast<int>(Rewards.size()); }

protected:
    void Start() override;
};

}  // namespace nest
