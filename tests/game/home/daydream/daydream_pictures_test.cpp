#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app_test.h"
#include "economy/levels/level_controller.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite_pixels.h"
#include "foundation/design/design_file.h"

namespace nest::testing {
namespace {

/// A puzzle as the list gives it; only what the pictures and the weighted draw rely on.
struct PuzzleRow {
    int Id = -1;
    std::string Name;
    std::string Picture;
    int Size = 0;
    int RewardLevel = -1;
    int UnlockAge = -1;
    NEST_RECORD(Id, Name, Picture, Size, RewardLevel, UnlockAge)
};

struct PuzzleList {
    std::vector<PuzzleRow> Puzzles;
    NEST_RECORD(Puzzles)
};

/// The finest cut of a picture: a 20-piece puzzle is five pieces across and four down.
constexpr int kColumns = 5;
constexpr int kRows = 4;
/// Small enough to draw ten pictures quickly, large enough that an outline is still a few pixels.
constexpr glm::ivec2 kShot{240, 180};
/// Neighbouring pixels this far apart in some channel meet at an outline or a shape's edge; a
/// gradient or a flat fill never steps so far between two pixels.
constexpr int kEdgeStep = 48;
/// The share of a piece's pixels that must lie on edges for the piece to show things: a piece of
/// clouds and birds has 3%, one of bare sky or a lone soft sun under 2%.
constexpr float kLeastEdgeShare = 0.025f;

class DaydreamPicturesTest : public AppTest {
protected:
    std::vector<PuzzleRow> Puzzles() {
        const auto file = GetApp().GetAssets().ContentDir() / "daydream" / "puzzles.json";
        return design_file::Read<PuzzleList>(design_file::ReadText(file), file.string()).Puzzles;
    }
};

TEST_F(DaydreamPicturesTest, ListSuitsTheDrawTheAlbumAndTheAges) {
    const std::vector<PuzzleRow> puzzles = Puzzles();
    ASSERT_GE(puzzles.size(), 9u);
    std::set<int> ages;
    for (const LevelUpData& level : LevelController::Data()) ages.insert(level.Age);
    std::set<std::string> names, pictures;
    std::set<int> sizes;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const PuzzleRow& puzzle = puzzles[i];
        SCOPED_TRACE(puzzle.Name);
        EXPECT_EQ(puzzle.Id, static_cast<int>(i));
        EXPECT_TRUE(puzzle.Size == 6 || puzzle.Size == 12 || puzzle.Size == 20) << puzzle.Size;
        EXPECT_TRUE(puzzle.RewardLevel >= 0 && puzzle.RewardLevel <= 4) << puzzle.RewardLevel;
        EXPECT_TRUE(ages.contains(puzzle.UnlockAge)) << puzzle.UnlockAge << " is no age of the life";
        EXPECT_FALSE(puzzle.Name.empty());
        EXPECT_TRUE(names.insert(puzzle.Name).second) << "two puzzles share the name";
        EXPECT_TRUE(pictures.insert(puzzle.Picture).second) << "two puzzles share the picture";
        EXPECT_TRUE(GetApp().GetAssets().HasSprite(puzzle.Picture)) << puzzle.Picture;
        sizes.insert(puzzle.Size);
        if (i == 0) continue;
        // The draw favours the first puzzles, so they are the small, early, modest ones.
        EXPECT_GE(puzzle.Size, puzzles[i - 1].Size);
        EXPECT_GE(puzzle.RewardLevel, puzzles[i - 1].RewardLevel);
        EXPECT_GT(puzzle.UnlockAge, puzzles[i - 1].UnlockAge);
    }
    EXPECT_EQ(sizes, (std::set<int>{6, 12, 20}));
    for (int i = 0; i < 3; ++i) EXPECT_LE(puzzles[i].UnlockAge, 2) << puzzles[i].Name;
    // The career-choice tutorial offers these three by their places in the list.
    EXPECT_EQ(puzzles[0].Name, "Astronaut");
    EXPECT_EQ(puzzles[1].Name, "Rock Star");
    EXPECT_EQ(puzzles[2].Name, "Athlete");
}

/// The share of the pixels of one piece of a drawn picture that lie on an edge.
float EdgeShare(const Bitmap& picture, int column, int row) {
    const int w = picture.width / kColumns, h = picture.height / kRows;
    int edges = 0;
    for (int y = row * h; y < (row + 1) * h; ++y)
        for (int x = column * w; x < (column + 1) * w; ++x) {
            const glm::ivec4 c(picture.At(x, y));
            const glm::ivec4 a = glm::abs(c - glm::ivec4(picture.At(std::min(x + 1, picture.width - 1), y)));
            const glm::ivec4 b = glm::abs(c - glm::ivec4(picture.At(x, std::min(y + 1, picture.height - 1))));
            if (std::max({a.r, a.g, a.b, b.r, b.g, b.b}) >= kEdgeStep) ++edges;
        }
    return static_cast<float>(edges) / static_cast<float>(w * h);
}

TEST_F(DaydreamPicturesTest, EveryPictureFillsItsFrameAndEveryPieceShowsSomething) {
    for (const PuzzleRow& puzzle : Puzzles()) {
        SCOPED_TRACE(puzzle.Picture);
        const Sprite& sprite = GetApp().GetAssets().GetSprite(puzzle.Picture);
        EXPECT_EQ(sprite.size, glm::vec2(1200, 900));
        const Bitmap picture =
            RasteriseSvg(GetApp().GetAssets().ContentDir() / "sprites" / (puzzle.Picture + ".svg"), kShot);
        ASSERT_FALSE(picture.Empty());
        ASSERT_EQ(glm::ivec2(picture.width, picture.height), kShot);
        int clear = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) clear += picture.At(x, y).a < 255;
        EXPECT_EQ(clear, 0) << "the scene leaves see-through pixels";
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                EXPECT_GE(EdgeShare(picture, column, row), kLeastEdgeShare)
                    << "piece " << column << "," << row << " is bare";
    }
}

}  // namespace
}  // namespace nest::testing
