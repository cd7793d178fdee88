// Granting daydream pieces: the weighted draw of the ages, never a finished puzzle or an owned
// piece, the early ages once their six are done, and grants that name their piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "daydream_test.h"

namespace nest {
namespace {

// Level indices of the shipped life, their ages set by the tests.
constexpr int kYoung = 5;
constexpr int kOlder = 6;

class DayDreamControllerTest : public testing::DaydreamTest {
protected:
    /// Grants random pieces until none is left, checking each against what was owned before.
    void GrantAllChecked(std::set<int> forbiddenPuzzles = {}) {
        int grants = 0;
        int events = 0;
        std::pair<int, int> got{-1, -1};
        Controller().OnGetPuzzlePiece.Add(listeners, [&](int puzzle, int piece) {
            got = {puzzle, piece};
            ++events;
        });
        while (!Controller().AllPuzzlesComplete()) {
            ASSERT_LT(grants, 200);
            std::vector<std::vector<int>> before;
            std::vector<bool> complete;
            for (int i = 0; i < kPuzzles; ++i) {
                before.push_back(Progress(i).UnlockedPieces);
                complete.push_back(Progress(i).IsCompleted);
            }
            Controller().GivePuzzlePiece("debug", -1, -1);
            ++grants;
            ASSERT_EQ(events, grants);
            const auto [puzzle, piece] = got;
            EXPECT_FALSE(complete[puzzle]) << "a finished puzzle was drawn";
            EXPECT_EQ(std::count(before[puzzle].begin(), before[puzzle].end(), piece), 0) << "an owned piece";
            EXPECT_FALSE(forbiddenPuzzles.contains(puzzle));
            EXPECT_EQ(Progress(puzzle).UnlockedPieces.size(), before[puzzle].size() + 1);
            EXPECT_EQ(Progress(puzzle).NewPieces.back(), piece);
        }
        Controller().GivePuzzlePiece("debug", -1, -1);  // all done: nothing more, no event
        EXPECT_EQ(events, grants);
    }
};

TEST_F(DayDreamControllerTest, TheDrawReachesTheFirstSixUntilNineThenAllByWeight) {
    struct Case {
        int index, age, reached;
    };
    for (const Case c : {Case{kYoung, 8, 6}, Case{kOlder, 9, kPuzzles}}) {
        SCOPED_TRACE(c.age);
        AgeAt(c.index, c.age);
        std::array<int, kPuzzles> counts{};
        constexpr int kDraws = 40000;
        for (int i = 0; i < kDraws; ++i)
            ++counts.at(static_cast<std::size_t>(Controller().GetRandomPuzzle()));
        int sum = 0;
        for (int i = 0; i < c.reached; ++i) sum += DayDreamController::Weight(i);
        for (int i = 0; i < kPuzzles; ++i) {
            const double expected =
                i < c.reached ? kDraws * DayDreamController::Weight(i) / double(sum) : 0.0;
            EXPECT_NEAR(counts[static_cast<std::size_t>(i)], expected, 5 * std::sqrt(expected) + 1)
                << "puzzle " << i;
        }
    }
    EXPECT_EQ(DayDreamController::Weight(3), 10);
    EXPECT_EQ(DayDreamController::Weight(4), 1);
}

TEST_F(DayDreamControllerTest, RandomGrantsNeverPickAFinishedPuzzleOrAnOwnedPiece) {
    AgeAt(kOlder, 9);
    Own(0, {0, 1, 2, 3, 4, 5});
    Own(2, {3, 7});
    GrantAllChecked({0});
}

TEST_F(DayDreamControllerTest, YoungPlayersWithTheFirstSixDoneGetPiecesOfTheLaterPuzzles) {
    AgeAt(kYoung, 8);
    for (int id = 0; id < 6; ++id) {
        std::vector<int> all(
            static_cast<std::size_t>(Controller().Puzzles[static_cast<std::size_t>(id)].Size));
        for (std::size_t n = 0; n < all.size(); ++n) all[n] = static_cast<int>(n);
        Own(id, all);
    }
    GrantAllChecked({0, 1, 2, 3, 4, 5});
}

TEST_F(DayDreamControllerTest, NamedGrantsOfAnOwnedPieceOrAFinishedPuzzle) {
    Own(1, {0, 1, 2, 3, 4, 5});
    Own(2, {4});
    int events = 0;
    Controller().OnGetPuzzlePiece.Add(listeners, [&](int, int) { ++events; });

    Controller().GivePuzzlePiece("career_choice", 2, 4);  // owned: warned, but still told and saved
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Progress(2).UnlockedPieces, std::vector<int>{4});
    EXPECT_TRUE(Progress(2).NewPieces.empty());

    Controller().GivePuzzlePiece("career_choice", 1, -1);  // finished: nothing at all
    EXPECT_EQ(events, 1);

    Controller().GivePuzzlePiece("career_choice", 2, -1);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(Progress(2).UnlockedPieces.size(), 2u);
    EXPECT_EQ(Events("itemActioned"), 2);

    // The grant is in the store's file, not only in memory.
    Restart();
    Services::Start();
    EXPECT_EQ(DayDreamSaveData::Load()->GetProgress(2)->UnlockedPieces.size(), 2u);
}

}  // namespace
}  // namespace nest
