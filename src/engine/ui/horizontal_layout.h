#pragma once

#include "engine/ui/linear_layout.h"

namespace nest {

/// Puts the children in a row, left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

}  // namespace nest
