#pragma once

#include <glm/glm.hpp>

#include "engine/tween/tween_ref.h"

namespace nest {

class RectTransform;

/// Moves a UI rectangle's anchored position to `to` in `seconds`; the tween ends with the rectangle.
TweenRef TweenAnchoredPosition(RectTransform& rect, glm::vec2 to, float seconds);

}  // namespace nest
