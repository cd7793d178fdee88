#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/records/merge_type.h"

namespace nest {

class CanvasGroup;
class Image;
class RectTransform;
class Text;

/// The banner that drops in when a milestone of the day's missions is reached and stacks its pieces.
class MissionMilestoneUI : public Component {
public:
    static constexpr float kShownHeight = -200;
    static constexpr float kHiddenHeight = 200;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kDropDelay = 0.5f;
    static constexpr float kStayDelay = 2.0f;

    Handle<RectTransform> _completeBar;
    /// Shows the banner only while it is out: parked above the screen, its shadow would peek in.
    Handle<CanvasGroup> _shown;
    Handle<Image> _rewardIcon;
    Handle<Text> _rewardTotal;

    /// Shows `total` pieces of `reward` at 0-based `level`; `owedPieces` are those pieces, owed, which
    /// go onto the reward stack once the bar is down.
    void Show(MergeType reward, int level, int total, std::vector<int> owedPieces);
};

}  // namespace nest
