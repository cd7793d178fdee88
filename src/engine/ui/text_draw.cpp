/*
 * Converts laid-out items from box units into textured screen quads. Each glyph is fetched from
 * the atlas at a base size suited to its size on screen, then scaled back to box units and mapped
 * through the frame's two axes. The outline pass and the fill pass share drawGlyph, differing in
 * outline pixels and colour.
 */
#include "engine/ui/text_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"

namespace nest {

namespace {

void AddQuad(DrawList& list, const TextFrame& frame, glm::vec2 topLeft, glm::vec2 size,
             std::shared_ptr<Texture> texture, glm::vec4 uv, glm::vec4 color, glm::vec4 clip) {
    DrawQuad quad;
    // The frame's axes carry rotation and scale, so corners are sums of vectors. With right (2, 0)
    // and down (0, 2), the point (10, 5) lands at origin + (20, 10).
    glm::vec2 origin = frame.origin + frame.right * topLeft.x + frame.down * topLeft.y;
    glm::vec2 across = frame.right * size.x, down = frame.down * size.y;
    quad.corners[0] = origin;
    quad.corners[1] = origin + across;
    quad.corners[2] = origin + across + down;
    quad.corners[3] = origin + down;
    quad.uv = uv;
    quad.texture = std::move(texture);
    quad.style.color = color;
    quad.style.clip = clip;
    list.Add(std::move(quad));
}

}  // namespace

void DrawTextLayout(const TextLayout& layout, FontLibrary& fonts, const TextFrame& frame,
                    const TextPaint& paint, DrawList& list) {
    GlyphAtlas& atlas = fonts.Atlas();
    float pixelsPerUnit = glm::length(frame.right);
    auto visible = [&](const TextItem& item) {
        return paint.maxVisibleCharacters < 0 || item.charIndex < paint.maxVisibleCharacters;
    };
    const float fade = paint.color.a * paint.alpha;
    const glm::vec4 imageColor{paint.tint, fade};
    auto drawGlyph = [&](const TextItem& item, int outlinePixels, glm::vec4 color) {
        int base = GlyphAtlas::BaseSizeFor(item.size * pixelsPerUnit);
        const AtlasGlyph& glyph = atlas.Glyph(item.face, item.codePoint, base, item.bold, outlinePixels);
        if (!glyph.page) return;
        // Atlas pixels to box units: a glyph stored at 64 pixels per em and shown at size 32 is
        // scaled by 0.5.
        float scale = item.size / glyph.pixelsPerEm;
        // Colour glyphs bring their own colours, so they take just the tint and the fade, as
        // sprites do.
        if (glyph.color) color = imageColor;
        AddQuad(list, frame, item.origin + glyph.offset * scale, glyph.size * scale, glyph.page, glyph.uv,
                color, paint.clip);
    };

    if (paint.outlineWidth > 0.0f && paint.outlineColor.a > 0.0f) {
        const glm::vec4 color{glm::vec3(paint.outlineColor) * paint.tint, paint.outlineColor.a * fade};
        for (const TextItem& item : layout.Items()) {
            if (item.blank || item.codePoint == 0 || item.size <= 0.0f || fonts.IsColorFace(item.face) ||
                !visible(item))
                continue;
            // Outlines past half an em would swallow the letters; they are held there.
            int base = GlyphAtlas::BaseSizeFor(item.size * pixelsPerUnit);
            // The width becomes a share of the em, then atlas pixels: width 4 at size 40 with a
            // base of 64 gives 6.4, rounded to 6. The call below raises a result of 0 to 1,
            // because 0 asks for the plain glyph.
            float pixels = std::min(paint.outlineWidth / item.size, 0.5f) * static_cast<float>(base);
            drawGlyph(item, std::max(1, static_cast<int>(std::lround(pixels))), color);
        }
    }
    for (const TextItem& item : layout.Items()) {
        if (item.blank || item.size <= 0.0f || !visible(item)) continue;
        if (item.codePoint == 0) {
            if (item.sprite)
                AddQuad(list, frame, item.origin, item.spriteSize, item.sprite->texture, item.sprite->uv,
                        imageColor, paint.clip);
            continue;
        }
        // The fallback has alpha 1 because fade already contains the paint colour's alpha; using
        // it here too would apply it twice.
        const glm::vec4 own = item.color.value_or(glm::vec4(glm::vec3(paint.color), 1.0f));
        drawGlyph(item, 0, {glm::vec3(own) * paint.tint, own.a * fade});
    }
}

}  // namespace nest
