#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "engine/render/world_renderer.h"

namespace nest {

/// Draws a sprite in the world on its object's XY plane, with the effects of the quad shader.
class SpriteRenderer : public WorldRenderer {
public:
    Sprite sprite;
    glm::vec4 color{1, 1, 1, 1};
    bool greyscale = false;
    /// A radial wipe as in QuadStyle: below 0, none.
    float radialFill = -1.0f;
    float radialStart = 0.0f;
    bool radialClockwise = true;
    bool flipX = false;
    bool flipY = false;
    /// Size in world units; zero: the sprite's own (its pixels over its pixels per unit).
    glm::vec2 size{0, 0};

    /// Takes the sprite called `name` from the application's assets.
    void SetSprite(std::string_view name);
    glm::vec2 WorldSize() const;
    /// The sprite's rectangle in its object's local units (x0, y0, x1, y1, y up).
    glm::vec4 LocalRect() const;

    void DrawQuads(QuadBatch& batch, const CameraView& view) override;
};

}  // namespace nest
