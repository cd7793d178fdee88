/*
 * Draws a rounded rectangle by laying shapes over one another: the shadow quad, then the whole
 * shape in the border colour, then a smaller one in the fill colour. DrawShape makes a shape by
 * stretching a disc texture as a nine-slice. When the scaled radius is under 0.5 it uses a plain
 * quad instead.
 */
#include "engine/ui/rounded_rect.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/render/draw_list.h"
#include "engine/ui/corner_textures.h"
#include "engine/ui/nine_slice.h"
#include "engine/ui/rect_transform.h"

namespace nest {

void RoundedRect::Draw(const UiDrawContext& ctx) {
    const glm::vec4 rect = Rect().PivotRect();
    if (rect.z <= rect.x || rect.w <= rect.y) return;  // squeezed to nothing (a layout or a shrinking tween)
    // A 300 by 80 rectangle with a radius of 100 gets 40. The return above ensures that the upper
    // limit is positive.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(rect.z - rect.x, rect.w - rect.y) * 0.5f);
    if (shadow) {
        // One soft quad: its blurred edge reads as a rounded shadow under the shape.
        QuadStyle style;
        style.color = ctx.Shade(shadowColor);
        style.softness = shadowSoftness * ctx.canvasScale;
        // Half the softness on each side: 24 grows the quad by 12 all round.
        const glm::vec4 grow{-shadowSoftness * 0.5f, -shadowSoftness * 0.5f, shadowSoftness * 0.5f,
                             shadowSoftness * 0.5f};
        const glm::vec4 offset{shadowOffset, shadowOffset};
        ctx.AddQuad(rect + offset + grow, nullptr, {0, 0, 1, 1}, style);
    }
    if (borderWidth > 0) {
        DrawShape(ctx, rect, radius, borderColor);
        const glm::vec4 inner = rect + glm::vec4(borderWidth, borderWidth, -borderWidth, -borderWidth);
        // Taking the border's width off the radius keeps both corner arcs on one centre: 32 with a
        // border of 4 gives 28.
        DrawShape(ctx, inner, std::max(radius - borderWidth, 0.0f), color);
    } else {
        DrawShape(ctx, rect, radius, color);
    }
}

void RoundedRect::DrawShape(const UiDrawContext& ctx, glm::vec4 rect, float radius,
                            glm::vec4 shapeColor) const {
    QuadStyle style;
    style.color = ctx.Shade(shapeColor);
    if (radius * ctx.canvasScale < 0.5f) {
        ctx.AddQuad(rect, nullptr, {0, 0, 1, 1}, style);
        return;
    }
    const CornerTextures::Disc& disc = GetApp().Static<CornerTextures>().For(radius * ctx.canvasScale);
    NineSlice slice;
    slice.rect = rect;
    slice.border = glm::vec4(radius);
    slice.texture = disc.texture;
    slice.uv = disc.uv;
    // Borders of half the disc leave no middle strip in the texture: each corner shows a quarter
    // of the disc, and the edges and centre stretch its midlines.
    const glm::vec2 half = glm::vec2(disc.uv.z - disc.uv.x, disc.uv.w - disc.uv.y) * 0.5f;
    slice.uvBorder = {half.x, half.y, half.x, half.y};
    slice.Draw(ctx, style);
}

}  // namespace nest
