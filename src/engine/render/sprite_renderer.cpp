/*
 * Turns a sprite into one quad for the batch: WorldSize picks the extent, LocalRect places it
 * around the pivot, and DrawQuads transforms the corners and adds the colour and effect values.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/transform.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"

namespace nest {

void SpriteRenderer::SetSprite(std::string_view name) {
    sprite = GetApp().GetAssets().GetSprite(name);
}

glm::vec2 SpriteRenderer::WorldSize() const {
    // One nonzero component is enough to override the sprite's own size, so (2, 0) has no height
    // and DrawQuads skips it.
    if (size.x != 0.0f || size.y != 0.0f) return size;
    return sprite.pixelsPerUnit > 0.0f ? sprite.size / sprite.pixelsPerUnit : glm::vec2(0.0f);
}

glm::vec4 SpriteRenderer::LocalRect() const {
    const glm::vec2 extent = WorldSize();
    // The pivot is a fraction of the extent: (0.5, 0.5) with extent (2, 1) gives (-1, -0.5, 1,
    // 0.5).
    const glm::vec2 min = -sprite.pivot * extent;
    return {min, min + extent};
}

void SpriteRenderer::DrawQuads(QuadBatch& batch, const CameraView& view) {
    const glm::vec4 rect = LocalRect();
    if (rect.z == rect.x || rect.w == rect.y) return;
    const glm::mat4 toClip = view.viewProjection * GetTransform().WorldMatrix();
    QuadInstance quad;
    quad.corners[0] = toClip * glm::vec4(rect.x, rect.w, 0, 1);
    quad.corners[1] = toClip * glm::vec4(rect.z, rect.w, 0, 1);
    quad.corners[2] = toClip * glm::vec4(rect.z, rect.y, 0, 1);
    quad.corners[3] = toClip * glm::vec4(rect.x, rect.y, 0, 1);
    quad.uv = sprite.uv;
    // Swapping texture coordinates mirrors the picture while the rectangle stays in place around
    // its pivot.
    if (flipX) std::swap(quad.uv.x, quad.uv.z);
    if (flipY) std::swap(quad.uv.y, quad.uv.w);
    quad.color = color;
    quad.params = {0, radialFill, radialStart, 0};
    quad.flags.x = radialClockwise ? 1.0f : -1.0f;
    quad.flags.y = greyscale ? 1.0f : 0.0f;
    batch.Add(quad, sprite.texture.get());
}

}  // namespace nest
