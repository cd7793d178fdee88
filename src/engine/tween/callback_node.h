#pragma once

#include "engine/tween/tween_node.h"

namespace nest::detail {

/// A timeline that moves nothing: a delayed call, or a call placed in a sequence.
class CallbackNode final : public TweenNode {
protected:
    void Render(int, double, float, bool) override {}
};

}  // namespace nest::detail
