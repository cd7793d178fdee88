#pragma once

#include "engine/tween/tween_ref.h"

namespace nest {

class RectTransform;

/// Slides a mission banner to `height` (its anchored height under the top edge) with the banners'
/// overshoot; the tween ends with the banner.
TweenRef SlideBanner(RectTransform& banner, float height, float seconds);

}  // namespace nest
