// Visiting a puzzle: the pieces owned before lie in place, the new ones fly in one after another in
// order of receipt, the last one celebrates, and leaving ends every flight.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <map>

#include "daydream_test.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "home/daydream/day_dream_piece_data.h"
#include "home/daydream/day_dream_puzzle.h"
#include "home/daydream/ui_view_visit_daydream.h"

namespace nest {
namespace {

class DaydreamSetTest : public testing::DaydreamTest {
protected:
    std::vector<DayDreamPieceData*> Pieces(int size) { return Set().HolderFor(size)->Pieces(); }
    static bool Shown(const DayDreamPieceData& piece) { return piece.Renderer->Enabled(); }
    static bool InPlace(const DayDreamPieceData& piece) {
        const Transform& t = piece.GetTransform();
        return glm::distance(t.localPosition, piece.PlacePosition) < 1e-4f &&
               glm::distance(t.localScale, glm::vec3(1)) < 1e-4f &&
               std::abs(glm::dot(t.localRotation, glm::quat(1, 0, 0, 0))) > 0.9999f;
    }
    /// The pieces of the holder of `size` that show, whether in place or flying.
    std::set<int> ShownPieces(int size) {
        std::set<int> shown;
        for (DayDreamPieceData* piece : Pieces(size))
            if (Shown(*piece) && piece->GetObject().ActiveInHierarchy()) shown.insert(piece->Id);
        return shown;
    }
    void Visit(int id) { Controller().OpenDaydream(id, Progress(id)); }
};

TEST_F(DaydreamSetTest, NewPiecesFlyInOneAndThreeQuarterSecondsApartInOrderOfReceipt) {
    Own(2, {4}, {7, 2, 9});
    Visit(2);
    EXPECT_TRUE(UIViewVisitDaydream::IsOpen());
    EXPECT_TRUE(Progress(2).NewPieces.empty());
    EXPECT_TRUE(DayDreamSaveData::Load()->GetProgress(2)->NewPieces.empty());

    // When each piece appears over the puzzle, and when it is back in its place.
    std::map<int, double> appeared, landed;
    const std::vector<DayDreamPieceData*> pieces = Pieces(12);
    for (int frame = 0; frame < 60 * 9; ++frame) {
        const double now = frame / 60.0;
        for (DayDreamPieceData* piece : pieces) {
            if (Shown(*piece) && !appeared.contains(piece->Id)) appeared[piece->Id] = now;
            if (appeared.contains(piece->Id) && !landed.contains(piece->Id) && InPlace(*piece) && now > 0)
                landed[piece->Id] = now;
        }
        Frames(1);
    }
    EXPECT_EQ(appeared.size(), 4u);
    EXPECT_NEAR(appeared[4], 0.0, 1e-9);  // owned before: in place at once
    const int fresh[] = {7, 2, 9};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(fresh[k]);
        EXPECT_NEAR(appeared[fresh[k]], 1.0 + 1.75 * k, 0.05);
        EXPECT_NEAR(landed[fresh[k]], 3.25 + 1.75 * k, 0.05);
    }
    EXPECT_EQ(ShownPieces(12), (std::set<int>{2, 4, 7, 9}));

    // A second visit shows them all at once.
    Set().Close();
    Visit(2);
    EXPECT_EQ(ShownPieces(12), (std::set<int>{2, 4, 7, 9}));
    for (DayDreamPieceData* piece : pieces) EXPECT_TRUE(InPlace(*piece));
}

TEST_F(DaydreamSetTest, ThePieceThatFinishesAPuzzleCelebratesOnceItHasLanded) {
    Own(0, {0, 1, 2, 3, 5}, {4});
    Visit(0);
    For(3.2);
    EXPECT_EQ(Events("missionCompleted"), 0);
    For(0.2);
    EXPECT_EQ(Events("missionCompleted"), 1);
    const Transform& holder = Set().PuzzleSmall->GetTransform();
    For(0.55);
    EXPECT_GT(holder.localScale.x, 1.0f);  // the swell after the wave
    For(2);
    EXPECT_FLOAT_EQ(holder.localScale.x, 1.0f);

    Set().Close();
    Visit(0);  // finished before: no second celebration
    For(5);
    EXPECT_EQ(Events("missionCompleted"), 1);
    EXPECT_EQ(ShownPieces(6).size(), 6u);
}

TEST_F(DaydreamSetTest, TwoTwelvePiecePuzzlesOneAfterTheOtherShowOnlyTheirOwnPieces) {
    // Left while the pieces were still flying, and left once they had all landed.
    for (const double leaveAfter : {2.0, 9.0}) {
        SCOPED_TRACE(leaveAfter);
        Own(2, {}, {0, 1, 2});
        Own(3, {5, 6});
        Visit(2);
        For(leaveAfter);
        Set().Close();
        Visit(3);
        For(9);
        EXPECT_EQ(ShownPieces(12), (std::set<int>{5, 6}));
        for (DayDreamPieceData* piece : Pieces(12)) EXPECT_TRUE(InPlace(*piece)) << piece->Id;
        Set().Close();
    }
}

TEST_F(DaydreamSetTest, APuzzleOfAnUnknownSizeShowsNothing) {
    Controller().Puzzles[1].Size = 9;
    ExpectError("holder");
    Visit(1);
    EXPECT_TRUE(ShownPieces(6).empty());
    EXPECT_FALSE(Set().PuzzleSmall->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace nest
