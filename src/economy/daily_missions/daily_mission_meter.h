#pragma once

#include <array>
#include <vector>

#include "economy/daily_missions/milestone_reward.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/kit/progress_bar.h"

namespace nest {

class Image;

/// The meter of the day's finished missions out of six, with the four milestone rewards it reaches
/// at 2, 3, 5 and 6 finished missions.
class DailyMissionMeter : public Component {
public:
    /// Finished missions that fill the meter: five drawn rows and the video row.
    static constexpr int kMissions = 6;
    /// The fill at which each milestone is reached.
    static constexpr std::array<float, MilestoneReward::kMilestones> kThresholds{0.25f, 0.5f, 0.75f, 1.0f};
    static constexpr glm::vec4 kUnreached{0.55f, 0.55f, 0.55f, 1};

    ProgressBar _fillBar;
    /// The milestone pictures; each one's first child is its check mark.
    std::array<Handle<Image>, MilestoneReward::kMilestones> _rewards;
    std::vector<MilestoneReward> _rewardsList;

    /// Builds the four rewards from the day's reward group and age tier, and clears their marks. The
    /// screen calls it once the day is drawn, and again for each new day.
    void SetupRewards();
    bool HasRewards() const { return !_rewardsList.empty(); }
    /// Fills the meter for `complete` finished missions and marks the milestones it reaches.
    void FillMeter(int complete);
    /// Milestone `num`'s reward; an empty one when there is none.
    MilestoneReward GetNextReward(int num) const;
};

}  // namespace nest
