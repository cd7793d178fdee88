#include "tutorials/chests/reward_stack_point.h"

#include "economy/rewards/reward_controller.h"
#include "economy/rewards/reward_ui.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace nest {

glm::vec2 RewardStackPoint() {
    // The reward controller's spawn point is not placed in this scene; the button is what the player
    // must tap anyway.
    const RewardController* rewards = RewardController::Registered();
    if (!rewards || !rewards->RewardUI || !rewards->RewardUI->Button) return {0, 0};
    const auto* rect = rewards->RewardUI->Button->GetObject().GetComponent<RectTransform>();
    return rect ? rect->CanvasCenter() : glm::vec2{0, 0};
}

}  // namespace nest
