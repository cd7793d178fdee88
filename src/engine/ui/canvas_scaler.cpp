/*
 * Turns a screen size into one scale by mixing its width and height ratios to the reference.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace nest {

float CanvasScaler::ScaleFor(glm::vec2 screenPixels) const {
    return ScaleFor(screenPixels, referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(glm::vec2 screenPixels, glm::vec2 reference, float match) {
    if (screenPixels.x <= 0 || screenPixels.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logWidth = std::log2(screenPixels.x / reference.x);
    const float logHeight = std::log2(screenPixels.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    // Ratios 2 and 0.5 at match 0.5 have logs 1 and -1, which mix to 0: scale 1, not 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace nest
