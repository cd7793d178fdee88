// Draws sample texts as the game shows them and blends the atlas quads on the CPU, the way the
// renderer's shader does, to check that they come out solid and crisp. Set NEST_TEXT_PREVIEW to a
// PNG path to look at the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_draw.h"
#include "engine/ui/text_layout.h"

namespace nest {
namespace {

constexpr glm::vec3 kCream{1.0f, 0.957f, 0.86f};
constexpr glm::vec3 kCocoa{0.42f, 0.27f, 0.16f};
constexpr glm::vec3 kGreen{0.36f, 0.74f, 0.25f};
constexpr glm::vec3 kGreenLip{0.2f, 0.5f, 0.13f};
constexpr glm::vec3 kDarkGreen{0.12f, 0.36f, 0.08f};
constexpr glm::vec3 kPurple{0.6f, 0.36f, 0.86f};
constexpr glm::vec3 kPurpleLip{0.4f, 0.2f, 0.62f};
constexpr glm::vec3 kDarkPurple{0.27f, 0.12f, 0.45f};
constexpr float kPixelsPerUnit = 0.5f;  // a 1080-unit canvas in a 540-pixel window

/// Premultiplied colour pixels with the blending of the renderer: source over destination.
class CpuCanvas {
public:
    CpuCanvas(int width, int height, glm::vec3 background)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * height, glm::vec4(background, 1)) {}

    // The background is opaque and blending over it keeps alpha at 1, so the stored premultiplied
    // colour is also the plain colour. The point must lie on the canvas, as nothing is clamped
    // here.
    glm::vec3 At(int x, int y) const { return glm::vec3(pixels_[static_cast<std::size_t>(y) * width_ + x]); }

    /// A rounded rectangle (x0, y0, x1, y1 in pixels) with a smooth edge.
    void RoundedRect(glm::vec4 r, float radius, glm::vec3 color) {
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.w); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.z); ++x) {
                glm::vec2 p{x + 0.5f, y + 0.5f};
                // The nearest point of the rectangle shrunk by the radius. In the middle it is the
                // pixel itself, near a corner it is the centre of that corner's arc.
                glm::vec2 inner = glm::clamp(p, glm::vec2(r.x, r.y) + radius, glm::vec2(r.z, r.w) - radius);
                // Coverage falls from 1 to 0 over one pixel across the edge: with radius 36, a
                // distance of 35.5 gives 1, 36 gives 0.5 and 36.5 gives 0.
                float coverage = glm::clamp(radius - glm::distance(p, inner) + 0.5f, 0.0f, 1.0f);
                Blend(x, y, glm::vec4(color * coverage, coverage));
            }
    }

    /// An upright textured quad, sampled bilinearly from premultiplied texels.
    void Draw(const DrawQuad& quad) {
        Texture& texture = *quad.texture;
        // The pixels must be there before sampling, because Texel reads them directly.
        texture.MakePixels();
        // Two opposite corners describe the quad, which is enough only because it is not rotated.
        const glm::vec2 a = quad.corners[0], b = quad.corners[2];
        // The range is cut to the canvas and includes partly covered pixels at the far edge. Those
        // whose centre lies outside the quad are skipped below.
        for (int y = std::max(0, static_cast<int>(a.y)); y < std::min(height_, static_cast<int>(b.y) + 1);
             ++y)
            for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(width_, static_cast<int>(b.x) + 1);
                 ++x) {
                glm::vec2 t = (glm::vec2(x + 0.5f, y + 0.5f) - a) / (b - a);
                if (t.x < 0 || t.y < 0 || t.x > 1 || t.y > 1) continue;
                glm::vec2 uv = glm::mix(glm::vec2(quad.uv.x, quad.uv.y), glm::vec2(quad.uv.z, quad.uv.w), t);
                glm::vec4 texel = Sample(texture, uv);
                const glm::vec4& c = quad.style.color;
                // The texel is already multiplied by its own alpha, so the tint's alpha must scale
                // both colour and alpha. A half-covered white texel under a tint of alpha 0.5
                // gives 0.25 in each.
                Blend(x, y, glm::vec4(glm::vec3(texel) * glm::vec3(c) * c.a, texel.a * c.a));
            }
    }

    Bitmap ToBitmap() const {
        Bitmap out(width_, height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                out.Set(x, y,
                        glm::u8vec4(glm::round(glm::clamp(glm::vec4(At(x, y), 1.0f), 0.0f, 1.0f) * 255.0f)));
        return out;
    }

private:
    static glm::vec4 Texel(const Texture& texture, int x, int y) {
        // Clamping repeats the border texels, so the neighbours that Sample asks for just outside
        // the texture are valid too.
        x = std::clamp(x, 0, texture.Width() - 1);
        y = std::clamp(y, 0, texture.Height() - 1);
        const std::uint8_t* p = &texture.Pixels()[(static_cast<std::size_t>(y) * texture.Width() + x) * 4];
        float alpha = p[3] / 255.0f;
        // Stored texels have straight alpha. Multiplying before the interpolation keeps the colour
        // of transparent texels from bleeding into the edges.
        return {p[0] / 255.0f * alpha, p[1] / 255.0f * alpha, p[2] / 255.0f * alpha, alpha};
    }
    static glm::vec4 Sample(const Texture& texture, glm::vec2 uv) {
        // Texel centres lie at half positions. In a texture 4 wide, u = 0.5 gives 2 - 0.5 = 1.5,
        // an even mix of texels 1 and 2.
        glm::vec2 texel = uv * glm::vec2(texture.Width(), texture.Height()) - 0.5f;
        // Floor, not a plain cast: at -0.5 the base must be -1 with a fraction of 0.5, where a
        // cast would give 0.
        glm::vec2 base = glm::floor(texel), f = texel - base;
        int x = static_cast<int>(base.x), y = static_cast<int>(base.y);
        return glm::mix(glm::mix(Texel(texture, x, y), Texel(texture, x + 1, y), f.x),
                        glm::mix(Texel(texture, x, y + 1), Texel(texture, x + 1, y + 1), f.x), f.y);
    }
    void Blend(int x, int y, glm::vec4 source) {
        glm::vec4& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
        d = source + d * (1.0f - source.a);
    }

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

class TextPreviewTest : public ::testing::Test {
protected:
    // Turns a rasterised emoji into a sprite of its own, so the gem tag works without any asset
    // files. The lookup must be set before a text with that tag is laid out.
    void SetUp() override {
        RasterGlyph gem = fonts.Rasterise(fonts.FaceFor("", U'💎'), U'💎', 128, false, 0);
        gemSprite.name = "Gem";
        gemSprite.texture = gem.bitmap.ToTexture();
        gemSprite.size = {gem.bitmap.width, gem.bitmap.height};
        fonts.SetSpriteLookup([this](std::string_view name) { return name == "Gem" ? &gemSprite : nullptr; });
    }

    /// Lays out `source` in a box of canvas units whose top-left corner is at `at` pixels and draws it.
    TextLayout Show(std::string_view source, glm::vec2 at, TextLayoutSettings settings, TextPaint paint) {
        TextLayout layout(fonts, RichText::Parse(source), settings);
        DrawList list;
        // The position is in pixels, but the two axes say how far one canvas unit reaches: half a
        // pixel right and half a pixel down.
        TextFrame frame{at, {kPixelsPerUnit, 0}, {0, kPixelsPerUnit}};
        DrawTextLayout(layout, fonts, frame, paint, list);
        // Quads are blended in list order, so later ones cover earlier ones, which puts the
        // letters over their outlines.
        for (const DrawQuad& quad : list.Quads()) canvas.Draw(quad);
        return layout;
    }

    static bool Near(glm::vec3 a, glm::vec3 b, float tolerance) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(tolerance)));
    }

    FontLibrary fonts;
    Sprite gemSprite;
    CpuCanvas canvas{540, 720, kCream};
};

TEST_F(TextPreviewTest, SampleTextsComeOutSolidAndCrisp) {
    TextPaint cocoa{.color = glm::vec4(kCocoa, 1)};
    // 1000 units are 500 pixels, so from x = 20 the box leaves 20 pixels free on either side of
    // the 540-pixel canvas.
    TextLayoutSettings body{.fontSize = 56, .box = {1000, 200}, .horizontal = HorizontalAlign::Center};
    TextLayout story = Show("Renovate the kitchen so that\nMia can move in!", {20, 20}, body, cocoa);

    const glm::vec4 button{70, 160, 470, 270};
    // The darker shape sits 10 pixels lower and is drawn first, so the button covers all of it but
    // a lip at the bottom.
    canvas.RoundedRect(button + glm::vec4(0, 10, 0, 10), 36, kGreenLip);
    canvas.RoundedRect(button, 36, kGreen);
    TextLayoutSettings label{.box = {760, 200},
                             .horizontal = HorizontalAlign::Center,
                             .vertical = VerticalAlign::Middle,
                             .autoSize = true,
                             .minSize = 40,
                             .maxSize = 110,
                             .outlineWidth = 7};
    // The outline width goes in twice: the layout reserves room for it and the paint draws it, so
    // both must be the same number.
    Show("PLAY", {button.x + 20, button.y + 5}, label,
         {.outlineColor = glm::vec4(kDarkGreen, 1), .outlineWidth = label.outlineWidth});

    TextLayout price = Show("Buy 50<sprite=Gem> for <color=#E8590C>$4.99</color>", {20, 320}, body, cocoa);
    TextLayout spanish = Show("¿Añadir más? ¡Qué pequeño!\nGrößenänderung über Öl", {20, 400}, body, cocoa);
    Show("<size=70%>Tiny print stays readable: collect 3 🌸 today</size>", {20, 540}, body, cocoa);

    const glm::vec4 spend{120, 600, 420, 680};
    canvas.RoundedRect(spend + glm::vec4(0, 8, 0, 8), 30, kPurpleLip);
    canvas.RoundedRect(spend, 30, kPurple);
    label.box = {560, 150};
    label.maxSize = 80;
    label.outlineWidth = 6;
    Show("<sprite=Gem> 120 <b>Más</b>", {spend.x + 10, spend.y + 2}, label,
         {.outlineColor = glm::vec4(kDarkPurple, 1), .outlineWidth = label.outlineWidth});

    if (const char* path = std::getenv("NEST_TEXT_PREVIEW")) {
        EXPECT_TRUE(canvas.ToBitmap().SavePng(path));
    }

    EXPECT_FALSE(story.Overflows());
    EXPECT_EQ(spanish.MissingGlyphs(), 0);
    // "Buy 50" fills items 0 to 5, so the gem is item 6.
    ASSERT_EQ(price.Items()[6].sprite, &gemSprite);

    // Cocoa strokes reach their full colour (scaling from the atlas does not wash them out).
    int solidCocoa = 0;
    // These rows hold only the story, since the button starts at 160. Half-covered edge pixels
    // fail the narrow tolerance, so just fully coloured ones count.
    for (int y = 20; y < 150; ++y)
        for (int x = 0; x < 540; ++x) solidCocoa += Near(canvas.At(x, y), kCocoa, 0.04f);
    EXPECT_GT(solidCocoa, 1500);

    // White letters on the button never touch its green: the outline always lies between.
    int white = 0;
    for (int y = static_cast<int>(button.y); y < static_cast<int>(button.w); ++y)
        for (int x = static_cast<int>(button.x); x < static_cast<int>(button.z); ++x) {
            if (!Near(canvas.At(x, y), glm::vec3(1), 0.1f)) continue;
            ++white;
            // Looks at the 5 by 5 pixels around each white one. The button lies far enough inside
            // the canvas for this to stay on it.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    ASSERT_FALSE(Near(canvas.At(x + dx, y + dy), kGreen, 0.1f)) << x << "," << y;
        }
    // Without this count the loop above would also pass if no white letter had been drawn at all.
    EXPECT_GT(white, 1500);

    // The gem shows in its place on the line.
    const TextItem& gem = price.Items()[6];
    // The item's place is in canvas units from the text's corner, so its middle is halved into
    // pixels and added to where the text was shown.
    glm::ivec2 center =
        glm::ivec2(glm::vec2(20, 320) + (gem.origin + gem.spriteSize * 0.5f) * kPixelsPerUnit);
    glm::vec3 middle = canvas.At(center.x, center.y);
    EXPECT_FALSE(Near(middle, kCream, 0.1f));
    // The cream background has more red than blue, so a blue pixel here can only come from the
    // gem.
    EXPECT_GT(middle.b, middle.r);
}

}  // namespace
}  // namespace nest
