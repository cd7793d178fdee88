/*
 * Checks Assets against a throwaway content folder: how sprites are named, sized, packed into
 * textures, drawn, and replaced when missing. Each test gets a new folder and a new Assets, so no
 * sprite or warning carries over. Asking for a sprite settles its size, border and place in a
 * texture, while its pixels stay pending until PixelOf has the texture make them; a check of the
 * pending state must therefore come before any pixel is read.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/render/bitmap.h"

namespace nest {
namespace {

// An ofstream does not create folders, so the parents come first. The stream is a temporary,
// closed by the end of its statement, so the file is complete on return.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

/// A rectangle of `color` filling a `width` by `height` drawing; `size` are the svg element's own
/// size attributes.
std::string Svg(const std::string& size, int width, int height, const std::string& color) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="{}" height="{}" fill="{}"/></svg>)", size,
        width, height, color);
}

/// A content folder with a few sprites of each kind.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the new name over the X's, so this must be a writable array, not a
        // pointer to a literal.
        char pattern[] = "/tmp/nest-assets-XXXXXX";
        dir_ = mkdtemp(pattern);
        const auto sprites = dir_ / "sprites";
        WriteFile(sprites / "ui/panel.svg", Svg("width=\"120\" height=\"60\"", 120, 60, "#ff0000"));
        WriteFile(sprites / "ui/panel.json", R"({"border": [10, 12, 14, 16], "pivot": [0.5, 0]})");
        WriteFile(sprites / "icons/star.svg", Svg("viewBox=\"0 0 50 40\"", 50, 40, "#0000ff"));
        WriteFile(sprites / "backdrop.svg", Svg("width=\"1000\" height=\"600\"", 1000, 600, "#00ff00"));
        // Two files with one stem make the short name "dup" ambiguous, while "panel" and "star"
        // each belong to a single file.
        WriteFile(sprites / "a/dup.svg", Svg("width=\"10\" height=\"10\"", 10, 10, "#000000"));
        WriteFile(sprites / "b/dup.svg", Svg("width=\"10\" height=\"10\"", 10, 10, "#000000"));
        WriteFile(sprites / "emoji.json", R"({"bottle": "🍼", "family": "1F468-200D-1F469-200D-1F467"})");
        Bitmap photo(30, 20);
        // Red grows by 8 a column, up to 29 * 8 = 232, which still fits a byte; column 10 must
        // read back as 80.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) photo.Set(x, y, {static_cast<std::uint8_t>(x * 8), 100, 200, 255});
        ASSERT_TRUE(photo.SavePng(sprites / "photo.png"));
        std::filesystem::create_directories(sprites / "pictures");
        ASSERT_TRUE(photo.SaveJpeg(sprites / "pictures/snap.jpg"));
        assets_ = std::make_unique<Assets>(dir_, false);
    }
    void TearDown() override {
        assets_.reset();
        std::filesystem::remove_all(dir_);
    }

    /// The pixel at `at` (sprite pixels from its top left) once the sprite's texture is made.
    static glm::u8vec4 PixelOf(const Sprite& sprite, glm::vec2 at) {
        sprite.texture->MakePixels();
        // uv holds fractions of the texture, so multiplying by its size gives the sprite's top
        // left texel.
        const glm::vec2 texel = glm::vec2(sprite.uv.x, sprite.uv.y) *
                                    glm::vec2(sprite.texture->Width(), sprite.texture->Height()) +
                                at;
        // Rows follow one another at four bytes a pixel: texel (3, 2) of a texture 1000 wide
        // starts at (2 * 1000 + 3) * 4 = 8012.
        const std::size_t i = (static_cast<std::size_t>(texel.y) * sprite.texture->Width() +
                               static_cast<std::size_t>(texel.x)) *
                              4;
        const auto& p = sprite.texture->Pixels();
        return {p[i], p[i + 1], p[i + 2], p[i + 3]};
    }

    std::filesystem::path dir_;
    std::unique_ptr<Assets> assets_;
};

TEST_F(AssetsTest, KnowsSizesAndBordersBeforeAnyPixelIsMade) {
    struct Case {
        const char* name;
        int maxSide;
        glm::vec2 size;
    };
    // A maxSide of 0 keeps the sprite's own size; otherwise the longer side becomes maxSide and
    // the other follows, so star at 25 goes from 50 by 40 to 25 by 20.
    for (const Case& c :
         {Case{"ui/panel", 0, {120, 60}}, Case{"panel", 0, {120, 60}}, Case{"panel", 240, {240, 120}},
          Case{"icons/star", 0, {50, 40}}, Case{"star", 25, {25, 20}}, Case{"photo", 0, {30, 20}},
          Case{"pictures/snap", 0, {30, 20}}, Case{"bottle", 0, {128, 128}},
          Case{"emoji:1F37C", 64, {64, 64}}, Case{"backdrop", 0, {1000, 600}}}) {
        const Sprite& sprite = assets_->GetSprite(c.name, c.maxSide);
        EXPECT_EQ(sprite.size, c.size) << c.name << " at " << c.maxSide;
        EXPECT_TRUE(sprite.texture->HasPendingFills()) << c.name << " was drawn before it was needed";
    }
    const Sprite& large = assets_->GetSprite("panel", 240);
    // At 240 the panel is twice its own 120, so the border of 10, 12, 14, 16 doubles too, while
    // the pivot is a fraction and stays.
    EXPECT_EQ(large.border, glm::vec4(20, 24, 28, 32));
    EXPECT_EQ(large.pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(large.pixelsPerUnit, 200.0f);  // the same size in the world
    EXPECT_EQ(&assets_->GetSprite("panel", 240), &large);
}

TEST_F(AssetsTest, SmallSpritesShareAPageAndLargeOnesHaveTheirOwn) {
    const Sprite& panel = assets_->GetSprite("panel");
    const Sprite& star = assets_->GetSprite("star");
    const Sprite& bottle = assets_->GetSprite("bottle");
    const Sprite& backdrop = assets_->GetSprite("backdrop");
    EXPECT_EQ(panel.texture, star.texture);
    EXPECT_EQ(panel.texture, bottle.texture);
    EXPECT_EQ(panel.texture->Width(), Assets::kPageSize);
    EXPECT_NE(backdrop.texture, panel.texture);
    EXPECT_EQ(backdrop.texture->Width(), 1000);
    EXPECT_EQ(backdrop.uv, glm::vec4(0, 0, 1, 1));
    ASSERT_EQ(assets_->AtlasPages().size(), 1u);
    // Their rectangles on the page do not meet.
    const glm::vec4 a = panel.uv * float(Assets::kPageSize), b = star.uv * float(Assets::kPageSize);
    // z and w are the far edges. A gap along one axis is enough, and the strict comparison also
    // rejects rectangles that touch.
    EXPECT_TRUE(a.z < b.x || b.z < a.x || a.w < b.y || b.w < a.y);
}

TEST_F(AssetsTest, DrawsEachKindWhenItsPixelsAreFirstNeeded) {
    const Sprite& panel = assets_->GetSprite("panel");
    const Sprite& photo = assets_->GetSprite("photo");
    const Sprite& bottle = assets_->GetSprite("emoji:1F37C");
    const Sprite& star = assets_->GetSprite("star", 100);
    EXPECT_EQ(PixelOf(panel, {60, 30}), glm::u8vec4(255, 0, 0, 255));
    EXPECT_FALSE(panel.texture->HasPendingFills());
    EXPECT_EQ(PixelOf(photo, {10, 5}), glm::u8vec4(80, 100, 200, 255));
    EXPECT_EQ(PixelOf(star, {50, 40}), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(PixelOf(bottle, {0, 0}).a, 0);  // a transparent margin round a coloured middle
    EXPECT_GT(PixelOf(bottle, {64, 64}).a, 200);
    // First asked for after the others were drawn, so a late sprite must still get its pixels.
    // JPEG is lossy, hence the tolerance of 8 where the PNG has to match exactly.
    const glm::u8vec4 snap = PixelOf(assets_->GetSprite("pictures/snap"), {10, 5});
    EXPECT_NEAR(snap.r, 80, 8);
    EXPECT_NEAR(snap.b, 200, 8);
}

TEST_F(AssetsTest, MissingSpriteWarnsOnceAndShowsAChecker) {
    ::testing::internal::CaptureStderr();
    const Sprite& missing = assets_->GetSprite("no/such/thing");
    assets_->GetSprite("no/such/thing");
    const Sprite& ambiguous = assets_->GetSprite("dup");  // two files share the stem
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Equal first and last positions mean the name occurs at most once; they are also equal when
    // it is absent, which the next check rules out.
    EXPECT_EQ(log.find("no/such/thing"), log.rfind("no/such/thing")) << log;
    EXPECT_NE(log.find("no/such/thing"), std::string::npos);
    ASSERT_TRUE(missing.texture);
    EXPECT_EQ(missing.size, glm::vec2(64, 64));
    EXPECT_EQ(PixelOf(missing, {1, 1}), glm::u8vec4(255, 0, 255, 255));
    EXPECT_EQ(PixelOf(missing, {17, 1}), glm::u8vec4(0, 0, 0, 255));
    // Both dup files are 10 by 10, so a size of 64 shows that the placeholder came back and
    // neither file was picked.
    EXPECT_EQ(ambiguous.size, glm::vec2(64, 64));
}

TEST_F(AssetsTest, NamesFilesByPathAndEmojiByMapOrCode) {
    const std::vector<std::string> names = assets_->SpriteNames();
    for (const char* name :
         {"a/dup", "b/dup", "backdrop", "bottle", "family", "icons/star", "photo", "ui/panel"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(std::find(names.begin(), names.end(), "dup"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "panel"), names.end());  // a shorthand, not a name
    EXPECT_TRUE(assets_->HasSprite("panel"));
    // This sequence is not in emoji.json; its codes alone are enough.
    EXPECT_TRUE(assets_->HasSprite("emoji:1F469-200D-1F373"));
    EXPECT_FALSE(assets_->HasSprite("emoji:not-hex"));
    EXPECT_FALSE(assets_->HasSprite("dup"));
}

}  // namespace
}  // namespace nest
