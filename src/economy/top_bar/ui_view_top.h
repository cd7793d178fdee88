#pragma once

#include "foundation/framework/ui_view.h"

namespace nest {

/// The counters of stars, gems and energy over both sets.
// TODO(economy): the counters and the fly-to-counter effects.
class UIViewTop : public UIView<UIViewTop> {};

}  // namespace nest
