#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace nest {

/// Scales a root canvas so that its layout, made for the reference resolution, holds on any screen.
class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{1080, 2340};
    /// 0 keeps the reference width (the height follows the screen's shape), 1 keeps the reference
    /// height; between them the scale is mixed in log space. Width suits a portrait game whose board
    /// fills the screen's width.
    float matchWidthOrHeight = 0.0f;

    /// Pixels per canvas unit on a screen of this size.
    float ScaleFor(glm::vec2 screenPixels) const;
    static float ScaleFor(glm::vec2 screenPixels, glm::vec2 reference, float match);
};

}  // namespace nest
