/*
 * Turns a rectangle into a four-cornered quad, rotated about a pivot if asked, and appends it in
 * drawing order.
 */
#include "engine/render/draw_list.h"

#include <cmath>

namespace nest {

void DrawList::AddRect(glm::vec4 rect, std::shared_ptr<Texture> texture, glm::vec4 uv, const QuadStyle& style,
                       float radians, glm::vec2 pivot) {
    DrawQuad quad{{{rect.x, rect.y}, {rect.z, rect.y}, {rect.z, rect.w}, {rect.x, rect.w}},
                  uv,
                  std::move(texture),
                  style};
    if (radians != 0.0f) {
        const float c = std::cos(radians), s = std::sin(radians);
        for (glm::vec2& corner : quad.corners) {
            const glm::vec2 d = corner - pivot;
            // A quarter turn takes the offset (10, 0) to (0, 10), below the pivot on screen. Only
            // corners turn; `style.clip` stays upright.
            corner = pivot + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
        }
    }
    quads_.push_back(std::move(quad));
}

}  // namespace nest
