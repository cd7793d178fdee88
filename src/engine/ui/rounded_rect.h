#pragma once

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace nest {

/// A rounded rectangle drawn without art: fill colour, border and an optional soft shadow. The
/// theme's panels and buttons are made of these.
class RoundedRect : public Graphic {
public:
    /// In canvas units; more than half the shorter side makes a pill.
    float cornerRadius = 32.0f;
    float borderWidth = 0.0f;
    glm::vec4 borderColor{0, 0, 0, 1};
    bool shadow = false;
    glm::vec4 shadowColor{0, 0, 0, 0.25f};
    glm::vec2 shadowOffset{0, -12};
    /// How far the shadow's edge fades, in canvas units.
    float shadowSoftness = 24.0f;

    void Draw(const UiDrawContext& ctx) override;

private:
    void DrawShape(const UiDrawContext& ctx, glm::vec4 rect, float radius, glm::vec4 shapeColor) const;
};

}  // namespace nest
