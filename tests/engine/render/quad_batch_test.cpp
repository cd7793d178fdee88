#include "engine/render/quad_batch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/platform/sdl_platform.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace nest {
namespace {

constexpr glm::ivec2 kSize{160, 120};
const glm::vec4 kWhite{1, 1, 1, 1};

std::shared_ptr<Texture> SolidTexture(glm::u8vec4 color) {
    auto texture = std::make_shared<Texture>(4, 4);
    for (std::size_t i = 0; i < texture->Pixels().size(); i += 4)
        for (int c = 0; c < 4; ++c) texture->Pixels()[i + c] = color[c];
    return texture;
}

/// Draws quads off-screen on the software rasteriser and reads them back. Skipped where there is no
/// GL ES 3.0 (run with SDL_VIDEODRIVER=offscreen, as the tests are).
class QuadBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            platform_ = std::make_unique<SdlPlatform>(SdlPlatform::Mode::Offscreen, kSize);
        } catch (const PlatformError& e) {
            GTEST_SKIP() << "no GL ES 3.0 here, nothing drawn: " << e.what();
        }
        renderer_ = std::make_unique<Renderer>(*platform_);
        batch_ = std::make_unique<QuadBatch>();
        target_ = std::make_unique<RenderTarget>(kSize, 4);
    }

    /// Draws `list` over a white background and returns the picture.
    Bitmap Draw(const DrawList& list) {
        target_->BindForDrawing();
        batch_->Begin(kSize);
        DrawList background;
        background.AddRect({0, 0, kSize.x, kSize.y}, nullptr, {0, 0, 1, 1}, QuadStyle{});
        batch_->Add(background.Quads()[0]);
        for (const DrawQuad& quad : list.Quads()) batch_->Add(quad);
        batch_->Flush();
        target_->Resolve();
        return renderer_->ReadPixels(*target_);
    }

    static QuadStyle Colored(glm::vec4 color) {
        QuadStyle style;
        style.color = color;
        return style;
    }

    static void ExpectColor(const Bitmap& image, int x, int y, glm::u8vec4 expected, int tolerance = 3) {
        const glm::u8vec4 got = image.At(x, y);
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(got[c], expected[c], tolerance)
                << "pixel " << x << "," << y << " channel " << c << " is " << int(got.r) << "," << int(got.g)
                << "," << int(got.b) << "," << int(got.a);
    }

    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<RenderTarget> target_;
};

TEST_F(QuadBatchTest, DrawsEveryStyleEffect) {
    const auto red = SolidTexture({255, 0, 0, 255});
    const auto white = SolidTexture({255, 255, 255, 255});
    DrawList list;
    // Row 1: a plain colour, a tinted texture, a greyscale texture, half-transparent blue.
    list.AddRect({0, 0, 40, 40}, nullptr, {0, 0, 1, 1}, Colored({0, 0, 0, 1}));
    list.AddRect({40, 0, 80, 40}, white, {0, 0, 1, 1}, Colored({0, 1, 0, 1}));
    QuadStyle grey;
    grey.greyscale = true;
    list.AddRect({80, 0, 120, 40}, red, {0, 0, 1, 1}, grey);
    list.AddRect({120, 0, 160, 40}, nullptr, {0, 0, 1, 1}, Colored({0, 0, 1, 0.5f}));
    // Row 2: a clip keeping x 10..30 of a quad spanning 0..60; a rounded hole in a quad.
    QuadStyle clipped = Colored({1, 0, 0, 1});
    clipped.clip = {10, 0, 30, 1000};
    list.AddRect({0, 40, 60, 80}, nullptr, {0, 0, 1, 1}, clipped);
    QuadStyle holed = Colored({0, 0, 1, 1});
    holed.hole = {80, 45, 140, 75};
    holed.holeRadius = 12;
    list.AddRect({70, 40, 150, 80}, nullptr, {0, 0, 1, 1}, holed);
    // Row 3: a quarter radial wipe from the top, clockwise; a soft-edged square.
    QuadStyle wipe = Colored({0, 0, 0, 1});
    wipe.radialFill = 0.25f;
    list.AddRect({0, 80, 40, 120}, nullptr, {0, 0, 1, 1}, wipe);
    QuadStyle soft = Colored({0, 0, 0, 1});
    soft.softness = 10;
    list.AddRect({60, 80, 100, 120}, nullptr, {0, 0, 1, 1}, soft);

    const Bitmap image = Draw(list);
    // Kept for a look: the test's temporary folder holds the last run's picture.
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "nest_quad_batch_effects.png";
    ASSERT_TRUE(image.SavePng(file));
    SCOPED_TRACE("picture in " + file.string());

    ExpectColor(image, 20, 20, {0, 0, 0, 255});
    ExpectColor(image, 60, 20, {0, 255, 0, 255});
    ExpectColor(image, 100, 20, {76, 76, 76, 255});  // red's luminance
    ExpectColor(image, 140, 20, {128, 128, 255, 255});

    ExpectColor(image, 5, 60, {255, 255, 255, 255});  // clipped away
    ExpectColor(image, 20, 60, {255, 0, 0, 255});
    ExpectColor(image, 45, 60, {255, 255, 255, 255});
    ExpectColor(image, 110, 60, {255, 255, 255, 255});  // inside the hole
    ExpectColor(image, 75, 60, {0, 0, 255, 255});       // around it
    ExpectColor(image, 82, 47, {0, 0, 255, 255});       // in the hole's box, outside its rounded corner

    ExpectColor(image, 30, 90, {0, 0, 0, 255});        // top right quarter: wiped in
    ExpectColor(image, 10, 90, {255, 255, 255, 255});  // top left: not yet
    ExpectColor(image, 30, 110, {255, 255, 255, 255});

    ExpectColor(image, 80, 100, {0, 0, 0, 255});  // the soft square's middle
    EXPECT_GT(image.At(61, 100).r, 180);          // its edge fades out
    EXPECT_LT(image.At(61, 100).r, 255);

    const Bitmap reloaded = Bitmap::Load(file);
    EXPECT_EQ(reloaded.pixels, image.pixels);
}

TEST_F(QuadBatchTest, BreaksBatchesOnlyWhenTheTextureChanges) {
    const auto a = SolidTexture({255, 0, 0, 255});
    const auto b = SolidTexture({0, 0, 255, 255});
    DrawList list;
    for (int i = 0; i < 3; ++i) list.AddRect({0, 0, 10, 10}, a, {0, 0, 1, 1}, QuadStyle{});
    list.AddRect({0, 0, 10, 10}, nullptr, {0, 0, 1, 1}, QuadStyle{});  // plain colour: no break
    list.AddRect({0, 0, 10, 10}, a, {0, 0, 1, 1}, QuadStyle{});
    list.AddRect({0, 0, 10, 10}, b, {0, 0, 1, 1}, QuadStyle{});
    list.AddRect({0, 0, 10, 10}, a, {0, 0, 1, 1}, QuadStyle{});
    batch_->TakeDrawCalls();
    Draw(list);
    EXPECT_EQ(batch_->TakeDrawCalls(), 3);
}

TEST_F(QuadBatchTest, SendsTexturesWhenFirstDrawnAndThenOnlyWhatChanged) {
    auto texture = std::make_shared<Texture>(2, 1);
    bool filled = false;
    texture->AddPendingFill([&filled](Texture& t) {
        filled = true;
        t.Pixels() = {255, 0, 0, 255, 255, 0, 0, 255};
        t.MarkDirty();
    });
    texture->linearFilter = false;
    DrawList list;
    list.AddRect({0, 0, 160, 120}, texture, {0, 0, 1, 1}, QuadStyle{});
    EXPECT_FALSE(filled);
    ExpectColor(Draw(list), 120, 60, {255, 0, 0, 255});
    EXPECT_TRUE(filled);

    // Both pixels change, but only the left one is declared: the right one keeps what was sent.
    texture->Pixels() = {0, 0, 255, 255, 0, 255, 0, 255};
    texture->MarkDirty({0, 0, 1, 1});
    const Bitmap image = Draw(list);
    ExpectColor(image, 40, 60, {0, 0, 255, 255});
    ExpectColor(image, 120, 60, {255, 0, 0, 255});
}

TEST_F(QuadBatchTest, RotatedRectTurnsClockwiseAboutItsPivot) {
    DrawList list;
    // A bar 100 wide, 10 tall, centred at (80, 60), turned a quarter: it now stands upright.
    list.AddRect({30, 55, 130, 65}, nullptr, {0, 0, 1, 1}, Colored({0, 0, 0, 1}), glm::radians(90.0f),
                 {80, 60});
    const Bitmap image = Draw(list);
    ExpectColor(image, 80, 20, {0, 0, 0, 255});
    ExpectColor(image, 80, 100, {0, 0, 0, 255});
    ExpectColor(image, 40, 60, {255, 255, 255, 255});
}

TEST_F(QuadBatchTest, JpegKeepsThePictureCloseAtHighQuality) {
    DrawList list;
    list.AddRect({0, 0, 80, 120}, nullptr, {0, 0, 1, 1}, Colored({1, 0.5f, 0, 1}));
    const Bitmap image = Draw(list);
    const auto file = std::filesystem::path(::testing::TempDir()) /
                      ("nest_quad_batch_" + std::to_string(getpid()) + ".jpg");
    ASSERT_TRUE(image.SaveJpeg(file, 95));
    const Bitmap reloaded = Bitmap::Load(file);
    std::filesystem::remove(file);
    ASSERT_EQ(reloaded.width, kSize.x);
    ExpectColor(reloaded, 40, 60, {255, 128, 0, 255}, 6);
    ExpectColor(reloaded, 120, 60, {255, 255, 255, 255}, 6);
}

}  // namespace
}  // namespace nest
