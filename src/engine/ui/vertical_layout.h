#pragma once

#include "engine/ui/linear_layout.h"

namespace nest {

/// Puts the children in a column, top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

}  // namespace nest
