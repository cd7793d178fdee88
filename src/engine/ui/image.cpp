/*
 * Draws a sprite, or a plain coloured rectangle when there is none, in one of three ways. Sliced
 * images with a border go to NineSlice and return early. The rest become a single quad from
 * DrawRect, which a filled image first crops along one axis or marks with a radial fill in its
 * style. Changes of sprite size are reported to the layout system, since they can alter the
 * preferred size.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/ui/nine_slice.h"
#include "engine/ui/rect_transform.h"

namespace nest {

void Image::SetSprite(Sprite sprite) {
    // Compared before the move replaces the old sprite, so swapping frames of equal size causes no
    // layout rebuild.
    const bool resized = sprite.size != sprite_.size;
    sprite_ = std::move(sprite);
    if (resized) MarkLayoutDirty();
}

void Image::SetNativeSize() {
    RectTransform& rect = Rect();
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = sprite_.size;
    MarkLayoutDirty();
}

glm::vec4 Image::DrawRect() const {
    glm::vec4 r = Rect().PivotRect();
    if (!preserveAspect || sprite_.size.x <= 0 || sprite_.size.y <= 0) return r;
    const glm::vec2 size{r.z - r.x, r.w - r.y};
    // The smaller ratio fits the whole sprite inside: a 50 by 50 sprite in a 200 by 100 rectangle
    // scales by 2 to 100 by 100, with 50 units left free on each side.
    const float scale = std::min(size.x / sprite_.size.x, size.y / sprite_.size.y);
    const glm::vec2 fitted = sprite_.size * scale;
    const glm::vec2 low = glm::vec2(r.x, r.y) + (size - fitted) * 0.5f;
    return {low, low + fitted};
}

QuadStyle Image::Style(const UiDrawContext& ctx) const {
    QuadStyle style;
    style.color = ctx.Shade(color);
    style.greyscale = greyscale;
    return style;
}

void Image::Draw(const UiDrawContext& ctx) {
    QuadStyle style = Style(ctx);
    const glm::vec4 uv = HasSprite() ? sprite_.uv : glm::vec4(0, 0, 1, 1);
    const glm::vec4 border = sprite_.border;
    // A sliced image without a border or with an unsized sprite falls through to the single quad.
    // The size test also protects the division by the sprite's size below.
    const bool sliced = type == Type::Sliced && HasSprite() && border != glm::vec4(0.0f) &&
                        sprite_.size.x > 0 && sprite_.size.y > 0;
    if (sliced) {
        NineSlice slice;
        slice.rect = Rect().PivotRect();
        // The multiplier changes only how thick the border is drawn: a 16 pixel border at
        // multiplier 2 covers 8 units. The texture border below still uses the full 16 pixels. The
        // lower limit keeps the divisor above zero.
        slice.border = border / std::max(pixelsPerUnitMultiplier, 1e-3f);
        slice.texture = sprite_.texture;
        slice.uv = uv;
        const glm::vec2 uvPerPixel = glm::vec2(uv.z - uv.x, uv.w - uv.y) / sprite_.size;
        slice.uvBorder = border * glm::vec4(uvPerPixel, uvPerPixel);
        slice.fillCenter = fillCenter;
        slice.Draw(ctx, style);
        return;
    }

    glm::vec4 rect = DrawRect();
    glm::vec4 quadUv = uv;
    if (type == Type::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) return;
        switch (fillMethod) {
            case FillMethod::Horizontal: {
                // The rectangle and the texture lose the same share, so the picture is cropped and
                // not squeezed. At amount 0.25 a width of 200 loses 150, from the left when the
                // origin is Right and otherwise from the right.
                const float cut = (rect.z - rect.x) * (1.0f - amount);
                const float uvCut = (uv.z - uv.x) * (1.0f - amount);
                if (fillOrigin == FillOrigin::Right) {
                    rect.x += cut;
                    quadUv.x += uvCut;
                } else {
                    rect.z -= cut;
                    quadUv.z -= uvCut;
                }
                break;
            }
            case FillMethod::Vertical: {
                const float cut = (rect.w - rect.y) * (1.0f - amount);
                const float uvCut = (uv.w - uv.y) * (1.0f - amount);
                if (fillOrigin == FillOrigin::Top) {
                    // Local y runs up but v runs down, so cutting the rectangle's bottom (y) goes
                    // with cutting the end of the v range (w), and the reverse for the other
                    // origin.
                    rect.y += cut;
                    quadUv.w -= uvCut;
                } else {
                    rect.w -= cut;
                    quadUv.y += uvCut;
                }
                break;
            }
            case FillMethod::Radial360: {
                // The quad keeps its full size here; only the style carries the fill. Starts are
                // fractions of a turn, from 0 at the top through 0.25 at the right.
                style.radialFill = amount;
                switch (fillOrigin) {
                    case FillOrigin::Top:
                        style.radialStart = 0.0f;
                        break;
                    case FillOrigin::Right:
                        style.radialStart = 0.25f;
                        break;
                    case FillOrigin::Bottom:
                        style.radialStart = 0.5f;
                        break;
                    case FillOrigin::Left:
                        style.radialStart = 0.75f;
                        break;
                }
                style.radialClockwise = fillClockwise;
                break;
            }
        }
    }
    ctx.AddQuad(rect, sprite_.texture, quadUv, style);
}

}  // namespace nest
