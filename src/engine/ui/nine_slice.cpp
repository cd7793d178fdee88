/*
 * Cuts the rectangle and its picture at matching border lines and adds up to nine quads, one for
 * each cell of the grid.
 */
#include "engine/ui/nine_slice.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace nest {

void NineSlice::Draw(const UiDrawContext& ctx, const QuadStyle& style) const {
    const glm::vec2 size{rect.z - rect.x, rect.w - rect.y};
    if (size.x <= 0 || size.y <= 0) return;
    glm::vec4 b = glm::max(border, glm::vec4(0.0f));
    // Borders wider than the rectangle shrink together, so the corners still meet.
    const float fitX = b.x + b.z > size.x ? size.x / (b.x + b.z) : 1.0f;
    // Each axis shrinks alone: borders of 30 and 30 in a width of 40 become 20 and 20, leaving no
    // middle. uvBorder is not scaled, so the whole corner picture is squeezed in.
    const float fitY = b.y + b.w > size.y ? size.y / (b.y + b.w) : 1.0f;
    b *= glm::vec4(fitX, fitY, fitX, fitY);

    const float xs[4] = {rect.x, rect.x + b.x, rect.z - b.z, rect.z};
    const float ys[4] = {rect.y, rect.y + b.y, rect.w - b.w, rect.w};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
    // Rows go up the rectangle and down the picture.
    const float vs[4] = {uv.w, uv.w - uvBorder.y, uv.y + uvBorder.w, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (!fillCenter && row == 1 && column == 1) continue;
            // Row 0 is the bottom one; the higher row's v goes first because v counts down from
            // the picture's top.
            ctx.AddQuad({xs[column], ys[row], xs[column + 1], ys[row + 1]}, texture,
                        {us[column], vs[row + 1], us[column + 1], vs[row]}, style);
        }
}

}  // namespace nest
