#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace nest {

/// A sprite (or a plain colour when it has none) drawn whole, sliced in nine, or partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where the fill starts: Left or Right for horizontal, Bottom or Top for vertical, any of them
    /// for radial.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    /// Sliced only: draws the middle piece.
    bool fillCenter = true;
    /// Sliced only: source pixels per canvas unit of the borders (2 draws them half as wide).
    float pixelsPerUnitMultiplier = 1.0f;
    /// Fits the sprite inside the rectangle, centred, keeping its shape (simple and filled).
    bool preserveAspect = false;
    bool greyscale = false;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    bool HasSprite() const { return sprite_.texture != nullptr; }
    /// Sizes the rectangle to the sprite's pixels (as canvas units), keeping its anchor point.
    void SetNativeSize();

    void Draw(const UiDrawContext& ctx) override;
    glm::vec2 PreferredSize() const override { return sprite_.size; }

private:
    glm::vec4 DrawRect() const;
    QuadStyle Style(const UiDrawContext& ctx) const;

    Sprite sprite_;
};

}  // namespace nest
