#pragma once

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace nest {

class RectTransform;

/// A dim over its rectangle (usually the whole screen) with a hole in it: pointer hits inside the
/// hole pass through to what lies below, hits on the dim are blocked. Tutorials point with it.
class HoleMask : public Graphic {
public:
    enum class Shape { RoundedRect, Circle };

    HoleMask() { color = {0, 0, 0, 0.6f}; }

    Shape shape = Shape::RoundedRect;
    /// The hole in canvas units: its centre and size, and the corner radius of a rounded one.
    /// A circle's diameter is the larger side. A zero size means no hole.
    glm::vec2 holeCenter{0, 0};
    glm::vec2 holeSize{0, 0};
    float holeCornerRadius = 24.0f;

    /// Puts the hole around `target`, `padding` units wider on each side.
    void FocusOn(const RectTransform& target, float padding = 0.0f);
    /// The hole as a canvas rectangle (x0, y0, x1, y1).
    glm::vec4 HoleRect() const;
    bool InHole(glm::vec2 canvasPoint) const;

    void Draw(const UiDrawContext& ctx) override;
    bool Hit(glm::vec2 canvasPoint) const override;
};

}  // namespace nest
