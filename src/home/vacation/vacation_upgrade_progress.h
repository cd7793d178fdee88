#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/kit/progress_bar.h"

namespace nest {

class Image;
class Object;
class Text;
struct Sprite;

/// The count of the vacation home's purchases over the visit, with its three energy milestones: the
/// tenth, twentieth and thirtieth purchases each raise the player's energy limit, once.
class VacationUpgradeProgress : public Component {
public:
    static constexpr int FIRST_MILESTONE_TASKS = 10;
    static constexpr int FIRST_MILESTONE_REWARDS = 10;
    static constexpr int SECOND_MILESTONE_TASKS = 20;
    static constexpr int SECOND_MILESTONE_REWARDS = 15;
    static constexpr int THIRD_MILESTONE_TASKS = 30;
    static constexpr int THIRD_MILESTONE_REWARDS = 25;
    static constexpr int TOTAL_TASKS = 30;
    static constexpr float kMessageIconSize = 200.0f;

    ProgressBar _fill;
    Handle<Text> _progressText;
    /// The message box's picture of a raised limit.
    const Sprite* _energyIcon = nullptr;
    /// Shown while their milestone is still to come.
    Handle<Object> _firstMilestoneMark;
    Handle<Object> _secondMilestoneMark;
    Handle<Object> _thirdMilestoneMark;

    /// Shows the count and grants a milestone just reached: the limit grows and energy is topped up
    /// to it (never lowered), saved with the milestone, and a message tells the player.
    void UpdateUpgradeProgress();

protected:
    void Start() override;
};

}  // namespace nest
