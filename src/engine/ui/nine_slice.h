#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"

namespace nest {

class Texture;
struct UiDrawContext;

/// A rectangle drawn in nine pieces whose corners keep their size while the middle stretches:
/// sliced images and rounded panels.
struct NineSlice {
    glm::vec4 rect{0, 0, 0, 0};    // x0, y0, x1, y1 in the graphic's own units
    glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top in the same units; shrunk to fit
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0, 0, 1, 1};        // u0, v0 (top), u1, v1 (bottom) of the whole picture
    glm::vec4 uvBorder{0, 0, 0, 0};  // left, bottom, right, top, in uv units
    bool fillCenter = true;

    void Draw(const UiDrawContext& ctx, const QuadStyle& style) const;
};

}  // namespace nest
