/*
 * Holds the building steps that the kit's widgets share: child rectangles placed in three ways,
 * and the shapes, pictures and labels that go on them. The Add functions for graphics attach a
 * component to the rectangle they are given, except the raised shape, which makes two stretched
 * children for its shadow and its face. Sprites are requested in pixels worked out from canvas
 * units, so that art is drawn at a resolution that fits its size on screen.
 */
#include "foundation/kit/ui_node.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"

namespace nest {

namespace {
/// Pixels drawn per canvas unit: a little more than the largest phones show, so sprites stay sharp.
constexpr float kPixelsPerUnit = 1.5f;
/// The shadow's falloff is smooth enough to be drawn small.
constexpr int kShadowPixels = 64;
}  // namespace

RectTransform& AddUiChild(RectTransform& parent, std::string name, glm::vec2 size) {
    auto& rect = parent.GetObject().CreateChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetSize(size);
    return rect;
}

RectTransform& AddCornerChild(RectTransform& parent, std::string name, glm::vec2 corner, glm::vec2 offset,
                              glm::vec2 size) {
    RectTransform& rect = AddUiChild(parent, std::move(name), size);
    // Anchors and pivot share one point, so a zero offset makes the two corners meet. For the
    // top-right corner {1, 1}, an offset of {-20, -20} moves the child 20 units inwards on both
    // axes.
    rect.anchorMin = rect.anchorMax = rect.pivot = corner;
    rect.anchoredPosition = offset;
    return rect;
}

RectTransform& AddStretchedChild(RectTransform& parent, std::string name, glm::vec4 insets) {
    auto& rect = parent.GetObject().CreateChild(std::move(name)).AddComponent<RectTransform>();
    rect.Stretch(insets);
    return rect;
}

RoundedRect& AddShape(RectTransform& rect, glm::vec4 color, float radius, float borderWidth,
                      glm::vec4 borderColor) {
    auto& shape = rect.GetObject().AddComponent<RoundedRect>();
    shape.color = color;
    shape.cornerRadius = radius;
    shape.borderWidth = borderWidth;
    shape.borderColor = borderColor;
    shape.raycastTarget = false;
    return shape;
}

float LineHeight(float size, float outlineWidth) {
    auto& fonts = App::Current().Static<FontLibrary>();
    const FaceMetrics& metrics = fonts.Metrics(fonts.PrimaryFace(FontLibrary::kDefaultFamily));
    // The metrics are per unit of font size, and the outline adds its width above and below. If
    // ascent and descent sum to 1.2, size 40 with an outline of 3 gives 48 + 6 = 54, and 55 with
    // the spare unit.
    return std::ceil((metrics.ascent + metrics.descent) * size + 2 * outlineWidth) + 1;
}

RoundedRect& AddRaisedShape(RectTransform& rect, Lift lift, glm::vec4 color, float radius, float borderWidth,
                            glm::vec4 borderColor) {
    const Theme& theme = Theme::Get(rect.GetApp());
    const bool panel = lift == Lift::Panel;
    const glm::vec2 offset = panel ? theme.shadow.offset : theme.shadow.controlOffset;
    const float softness = panel ? theme.shadow.softness : theme.shadow.controlSoftness;
    // The shadow spreads half its softness past the shape; the art's falloff spans its sliced border.
    const float spread = softness * 0.5f;
    // Negative insets reach past the rectangle, and the offset is added on one side and taken off
    // the other, so it moves the shadow without resizing it. Softness 20 and offset {0, -8} give
    // -10, -18, -10, -2: 10 units larger all round, then 8 lower.
    RectTransform& shadowRect = AddStretchedChild(
        rect, "Shadow", {-spread + offset.x, -spread + offset.y, -spread - offset.x, -spread - offset.y});
    auto& shadow = shadowRect.GetObject().AddComponent<Image>();
    shadow.SetSprite(rect.GetApp().GetAssets().GetSprite("kit/shadow", kShadowPixels));
    shadow.type = Image::Type::Sliced;
    // Chosen so that the sliced border is drawn as wide as the largest of the three values: a 24
    // pixel border with softness 20 and radius 30 needs 40 units, hence 0.6. The 1 prevents a
    // division by zero for a square shape without softness. The sprite must be set first, since
    // its border is read here.
    shadow.pixelsPerUnitMultiplier =
        shadow.GetSprite().border.x / std::max({softness, radius + spread, 1.0f});
    shadow.color = theme.colors.shadow;
    shadow.raycastTarget = false;

    RoundedRect& shape = AddShape(AddStretchedChild(rect, "Shape"), color, radius, borderWidth, borderColor);
    // AddShape turns taps off, so this has to come after it.
    shape.raycastTarget = true;
    return shape;
}

Image& AddPicture(RectTransform& rect, const std::string& sprite, float units) {
    auto& image = rect.GetObject().AddComponent<Image>();
    ShowPicture(image, sprite, units);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// Replaces only the sprite, so colour, aspect and tap settings survive a swap. The pixel size is
// rounded up: 61 units ask for 92 pixels.
void ShowPicture(Image& image, const std::string& sprite, float units) {
    image.SetSprite(
        image.GetApp().GetAssets().GetSprite(sprite, static_cast<int>(std::ceil(units * kPixelsPerUnit))));
}

Image& AddSlicedArt(RectTransform& rect, const std::string& sprite, float height) {
    Assets& assets = rect.GetApp().GetAssets();
    const glm::vec2 native = assets.GetSprite(sprite).size;
    const float pixelsHigh = height * kPixelsPerUnit;
    // Sprites are requested by their longer side, while the caller gives a height, so the native
    // proportions convert one to the other. Art of 600 by 200 shown 100 units tall needs 150
    // pixels of height, and so 450 on the longer side.
    const float longer = std::max(native.x, native.y) * pixelsHigh / std::max(native.y, 1.0f);
    auto& image = rect.GetObject().AddComponent<Image>();
    image.SetSprite(assets.GetSprite(sprite, static_cast<int>(std::ceil(longer))));
    image.type = Image::Type::Sliced;
    // Uses the height of the sprite actually received, so the slices match `height` even if it
    // differs from the one requested. `height` must not be zero.
    image.pixelsPerUnitMultiplier = image.GetSprite().size.y / height;
    image.raycastTarget = false;
    return image;
}

Text& AddLabel(RectTransform& rect, const std::string& text, float size, glm::vec4 color, float outlineWidth,
               glm::vec4 outlineColor) {
    auto& label = rect.GetObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.maxSize = size;
    // Auto-sizing picks between these two bounds, so `size` has to be at least `kMinTextSize` for
    // the range to hold anything.
    label.minSize = Theme::kMinTextSize;
    label.autoSize = true;
    label.color = color;
    label.raycastTarget = false;
    if (outlineWidth > 0 && outlineColor.a > 0) {
        label.outlineWidth = outlineWidth;
        label.outlineColor = outlineColor;
    }
    return label;
}

}  // namespace nest
