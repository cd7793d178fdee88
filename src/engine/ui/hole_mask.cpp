/*
 * Draws a dim rectangle with one hole and keeps pointer hits in step with it. HoleRect is the
 * common source of the hole's bounds for Draw, which converts them to pixels, and for InHole,
 * which tests in canvas units. Hit combines the ordinary rectangle test with InHole.
 */
#include "engine/ui/hole_mask.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace nest {

// Takes the box around all four corners, so a rotated target is covered too. The result is a copy:
// call this again when the target moves.
void HoleMask::FocusOn(const RectTransform& target, float padding) {
    glm::vec2 corners[4];
    target.CanvasCorners(corners);
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2 c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    holeCenter = (low + high) * 0.5f;
    // Padding counts twice, once for each side: a target of 100 by 40 with padding 10 gives 120 by
    // 60.
    holeSize = high - low + glm::vec2(2.0f * padding);
}

glm::vec4 HoleMask::HoleRect() const {
    glm::vec2 size = holeSize;
    if (shape == Shape::Circle) size = glm::vec2(std::max(size.x, size.y));
    return {holeCenter - size * 0.5f, holeCenter + size * 0.5f};
}

bool HoleMask::InHole(glm::vec2 canvasPoint) const {
    if (holeSize.x <= 0 || holeSize.y <= 0) return false;
    const glm::vec4 r = HoleRect();
    const glm::vec2 half{(r.z - r.x) * 0.5f, (r.w - r.y) * 0.5f};
    const float radius =
        shape == Shape::Circle ? half.x : std::clamp(holeCornerRadius, 0.0f, std::min(half.x, half.y));
    // Distance to a rounded box: the point against the box shrunk by the radius.
    const glm::vec2 d = glm::abs(canvasPoint - holeCenter) - (half - glm::vec2(radius));
    // The first term measures outside the shrunk box, the second is negative inside it. With half
    // size (60, 30) and radius 24, the point (50, 20) from the centre gives d = (14, 14), about
    // 19.8, and is in the hole; the corner (60, 30) gives about 33.9 and is not.
    return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) <= radius;
}

void HoleMask::Draw(const UiDrawContext& ctx) {
    QuadStyle style;
    style.color = ctx.Shade(color);
    if (holeSize.x > 0 && holeSize.y > 0) {
        const glm::vec4 r = HoleRect();
        const glm::vec2 a = ctx.ToScreen({r.x, r.y});
        const glm::vec2 b = ctx.ToScreen({r.z, r.w});
        // ToScreen flips y, so the low canvas corner becomes the larger screen y; the bounds are
        // sorted again.
        style.hole = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        const float radius = shape == Shape::Circle ? (r.z - r.x) * 0.5f : holeCornerRadius;
        style.holeRadius = radius * ctx.canvasScale;
    }
    ctx.AddQuad(Rect().PivotRect(), nullptr, {0, 0, 1, 1}, style);
}

bool HoleMask::Hit(glm::vec2 canvasPoint) const {
    return Graphic::Hit(canvasPoint) && !InHole(canvasPoint);
}

}  // namespace nest
