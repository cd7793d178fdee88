/*
 * Shows a reached milestone's reward on a bar that drops, waits and rises, each step started by
 * the end of the one before. The owed pieces are paid when the drop ends, or straight away if
 * there is no bar to wait for.
 */
#include "economy/daily_missions/mission_milestone_ui.h"

#include <string>

#include "board/merge/catalogue.h"
#include "economy/daily_missions/banner_slide.h"
#include "economy/rewards/owed_rewards.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace nest {

namespace {
constexpr int kIconPixels = 256;
}  // namespace

void MissionMilestoneUI::Show(MergeType reward, int level, int total, std::vector<int> owedPieces) {
    const PieceData* kind = Catalogue::Find(reward);
    if (_rewardIcon && kind && level >= 0 && level < static_cast<int>(kind->Info.size()))
        _rewardIcon->SetSprite(App::Current().GetAssets().GetSprite(
            kind->Info[static_cast<std::size_t>(level)].Icon, kIconPixels));
    if (_rewardTotal) _rewardTotal->text = "x" + std::to_string(total);
    // Without a bar no completion step would ever run, so the pieces are paid here.
    if (!_completeBar) {
        for (int id : owedPieces) OwedRewards::Pay(id);
        return;
    }
    Handle<RectTransform> bar = _completeBar;
    Handle<CanvasGroup> shown = _shown;
    if (shown) shown->alpha = 1;
    // The list is captured by value, because Show has returned long before the drop ends at 1.0
    // second.
    SlideBanner(*bar, kShownHeight, kSlideSeconds).SetDelay(kDropDelay).OnComplete([bar, shown, owedPieces] {
        // The rise starts 2.0 seconds after landing, at 3.0, and the group is hidden at 3.5. A
        // missing bar skips only the rise; the payment below still runs.
        if (bar)
            SlideBanner(*bar, kHiddenHeight, kSlideSeconds).SetDelay(kStayDelay).OnComplete([shown] {
                if (shown) shown->alpha = 0;
            });
        for (int id : owedPieces) OwedRewards::Pay(id);
    });
}

}  // namespace nest
