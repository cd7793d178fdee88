// The opening of a new game played through the driver as a player follows the tutorial's pointers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "tutorial_play_test.h"

namespace nest::testing {
namespace {

class FirstMergeTest : public TutorialPlayTest {
protected:
    /// More moves than the opening takes.
    static constexpr int kMostMoves = 12;

    /// A new game with the opening on, left where it starts: at home, in its conversation.
    void StartOpening(std::vector<std::string> playing = {"FirstMerge", "FirstRenovation"}) {
        PlayOnly(std::move(playing));
        driver_ = std::make_unique<Driver>(Driver::Options{
            .dataDir = dir_, .now = now_, .tutorials = true, .doneTutorials = doneTutorials_});
        for (int i = 0; i < 40 && !Board::Registered(); ++i) Run("wait 0.5");
        Run("wait 3");
    }
    /// One move as the tutorial shows it: the dialog's tap, else what the first pointer shows.
    /// False when it shows nothing.
    bool Follow() {
        const JsonValue look = Run("look");
        if (HasTarget("DialogTap")) {
            Run("tap DialogTap");
        } else if (!look.Find("pointers")->Items().empty()) {
            const JsonValue& p = look.Find("pointers")->Items().front();
            const auto at = [&](const char* x, const char* y) {
                return std::to_string(*p.Find(x)->GetInt64()) + "," + std::to_string(*p.Find(y)->GetInt64());
            };
            Run(*p.Find("drag")->GetBool() ? "drag " + at("x", "y") + " " + at("to_x", "to_y")
                                           : "tap " + at("x", "y"));
        } else {
            return false;
        }
        Run("wait 1.5");
        return true;
    }
    /// Follows until `tutorial` no longer plays, within a bound of moves.
    void FollowWhile(const std::string& tutorial) {
        for (int i = 0; i < kMostMoves * 2 && Tutorial() == tutorial; ++i)
            if (!Follow()) Run("wait 1");
        ASSERT_NE(Tutorial(), tutorial);
    }
    /// Free pieces of that kind and level.
    int CountAt(MergeType type, int level) {
        int n = 0;
        const JsonValue look = Run("look");
        for (const JsonValue& piece : look.Find("board")->Items())
            if (*piece.Find("type")->GetString() == MergeTypeName(type) &&
                *piece.Find("level")->GetInt64() == level && *piece.Find("lock")->GetString() == "None")
                ++n;
        return n;
    }
    std::string Analytics() {
        std::ifstream in(dir_ / "logs" / "analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(FirstMergeTest, TheOpeningLeadsFromTheStoryThroughThreeMergesAndTheFirstTaskBackHome) {
    StartOpening();
    EXPECT_EQ(Tutorial(), "FirstMerge");
    // The conversation cannot be skipped on the board: only the pointers move it on.
    for (int i = 0; i < kMostMoves && CountAt(MergeType::CoolerGen, 3) == 0; ++i) ASSERT_TRUE(Follow());
    ASSERT_EQ(CountAt(MergeType::CoolerGen, 3), 1) << Run("look").Dump();
    EXPECT_FALSE(HasTarget("DialogTap"));
    EXPECT_EQ(*Run("look").Find("set")->GetString(), "Board");
    // Two taps on the new cooler give the two scripted bottles, and they make the first task's juice.
    ASSERT_TRUE(Follow());
    ASSERT_TRUE(Follow());
    EXPECT_EQ(CountAt(MergeType::CoolerItem, 0), 2);
    ASSERT_TRUE(Follow());
    EXPECT_EQ(CountAt(MergeType::CoolerItem, 1), 1);
    ExpectPointerAt("Complete_baby_1");
    FollowWhile("FirstMerge");
    EXPECT_EQ(*Run("look").Find("set")->GetString(), "Home");
    EXPECT_TRUE(SavedComplete("FirstMerge"));

    // The first home visit after it renovates, then sends the player back to the board.
    for (int i = 0; i < 10 && Tutorial().empty(); ++i) Run("wait 1");
    ASSERT_EQ(Tutorial(), "FirstRenovation");
    for (int i = 0; i < kMostMoves * 2 && Tutorial() == "FirstRenovation"; ++i) {
        if (Follow()) continue;
        // The style choice is the player's own: the free look, confirmed.
        if (HasTarget("DefaultOption")) Run("tap DefaultOption");
        if (HasTarget("ConfirmButton")) Run("tap ConfirmButton");
        Run("wait 1.5");
    }
    EXPECT_EQ(Tutorial(), "");
    const JsonValue look = Run("look");
    EXPECT_EQ(*look.Find("set")->GetString(), "Board");
    EXPECT_TRUE(look.Find("errors")->Items().empty()) << look.Find("errors")->Dump();
    EXPECT_FALSE(PersistentData::Data().PurchasedUpgrades.empty());
    EXPECT_TRUE(SavedComplete("FirstRenovation"));

    const std::string analytics = Analytics();
    for (const char* name : {"\"ftue_step_name\":\"FirstMerge\"", "\"ftue_step_name\":\"FirstRenovation\""})
        EXPECT_NE(analytics.find(name), std::string::npos) << name << " in " << analytics;
    EXPECT_NE(analytics.find("\"ftue_flow\""), std::string::npos);
}

TEST_F(FirstMergeTest, ARestartHalfWayDoesNotReplayIt) {
    StartOpening({"FirstMerge"});
    for (int i = 0; i < kMostMoves && CountAt(MergeType::CoolerGen, 0) > 0; ++i) ASSERT_TRUE(Follow());
    ASSERT_EQ(CountAt(MergeType::CoolerGen, 1), 2);
    driver_.reset();
    driver_ = std::make_unique<Driver>(
        Driver::Options{.dataDir = dir_, .now = now_, .tutorials = true, .doneTutorials = doneTutorials_});
    Run("wait 5");
    EXPECT_NE(Tutorial(), "FirstMerge");
    EXPECT_TRUE(SavedComplete("FirstMerge"));
    EXPECT_EQ(CountAt(MergeType::CoolerGen, 1), 2);
    // The board is the player's again.
    Run("tap ToBoardButton");
    Run("wait 2");
    Run("drag tile:3,3 tile:4,4");
    Run("wait 1");
    EXPECT_EQ(CountAt(MergeType::CoolerGen, 2), 1);
}

TEST_F(FirstMergeTest, AStartBoardWithoutTheTaggedCoolerEndsTheTutorialAndFreesTheBoard) {
    StartOpening({"FirstMerge"});
    Board::Instance().FindPieceByTag("tutorial_merge_object_a").Tag.clear();
    for (int i = 0; i < 8 && Tutorial() == "FirstMerge"; ++i) Follow();
    const JsonValue look = Run("look");
    EXPECT_EQ(Tutorial(), "");
    ASSERT_EQ(look.Find("errors")->Items().size(), 1u);
    EXPECT_NE(look.Find("errors")->Items()[0].Dump().find("tutorial_merge_object_a"), std::string::npos);
    EXPECT_EQ(*look.Find("set")->GetString(), "Home");
    // The pieces take the player's drags again.
    Run("tap ToBoardButton");
    Run("wait 2");
    Run("drag tile:3,4 tile:3,3");
    Run("wait 1");
    EXPECT_EQ(CountAt(MergeType::CoolerGen, 1), 2);
}

}  // namespace
}  // namespace nest::testing
