#pragma once

#include "engine/core/component.h"

namespace nest {

/// Overrides the sizes a layout reads from an object; a negative value leaves that one alone.
/// Call `LayoutRebuilder::MarkLayoutDirty` after changing it at run time.
class LayoutElement : public Component {
public:
    /// The layout around it leaves it where it is.
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    float Min(int axis) const { return axis == 0 ? minWidth : minHeight; }
    float Preferred(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    float Flexible(int axis) const { return axis == 0 ? flexibleWidth : flexibleHeight; }
};

}  // namespace nest
