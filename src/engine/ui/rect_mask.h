#pragma once

#include "engine/core/component.h"

namespace nest {

/// Clips the object's children, in drawing and in hits, to its rectangle (the screen-aligned box
/// around it when rotated). Nested masks intersect.
class RectMask : public Component {};

}  // namespace nest
