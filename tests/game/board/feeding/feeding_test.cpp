// Feeding the event generators: the table's check, the draw of requests, the matched pieces, the
// one display of each generator, and a feed that uses the generator up.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "board/feeding/gen_item_refill.h"
#include "board/feeding/generator_refill_item_data.h"
#include "board/generators/generator_data.h"
#include "board/generators/generator_piece.h"
#include "events/controller/events_controller.h"
#include "tests/game/board/generators/piece_kinds_fixture.h"

namespace nest {
namespace {

// Plays the feeding of a token generator on a live board and checks the draw of requests and the
// parsing of their table. In the board tests a request sits in the event save before the generator
// is put down; its display takes that request, marks the pieces that match it and follows them as
// they come and go. Refill then spends the request, after which a surviving generator asks for
// another. Save, feed table and board are shared by whatever a test puts down, so the order of the
// steps matters.
class FeedingTest : public testing::PieceKindsTest {
protected:
    void SetUp() override {
        PieceKindsTest::SetUp();
        EventsController::SetCurrentEvent(GameEvents::Flip);
        // This follows the base SetUp, which loads the save being written, and comes before any
        // generator, whose display reads the request as it appears.
        Stored() = {MergeType::BoxItem, 2, 0};
    }
    // Gives a reference into the save, so a test can plant a request and later see what the game
    // wrote there. Take a copy to compare values across a change or a restart.
    static TaskRequirement& Stored() { return EventsController::EventSaveData().RefillSave; }
    // The restart test looks for its generator on the default tile 3,4. A second generator needs a
    // tile of its own.
    GeneratorPiece& TokenGenerator(int x = 3, int y = 4) {
        auto& gen = Put<GeneratorPiece>(MergeType::TokenGen, GeneratorLevel(MergeType::TokenGen), x, y);
        Frames(2);
        return gen;
    }
    static bool Yellow(BoardPiece& piece) { return piece.TaskItemCheck_Yellow->ActiveSelf(); }
};

TEST_F(FeedingTest, TwoDrawsInARowNeverShareAGroup) {
    GeneratorRefillItemData& table = GeneratorRefillItemData::Get();
    // No group has index -1, so the first draw has nothing to collide with.
    int last = -1;
    for (int draw = 0; draw < 40; ++draw) {
        const DailyTaskData item = table.GetItem();
        EXPECT_NE(table.CurrentSelected, last);
        // Group indexes start at 0, so this allows Task1 to Task4 and rules out Task5 and Task6,
        // the cleaner and fitness groups.
        EXPECT_LT(table.CurrentSelected, 4) << "no cleaner generator on the board";
        EXPECT_GE(item.Level, 1);
        last = table.CurrentSelected;
    }
    // The entries are handed out as copies.
    DailyTaskData copy = table.GetItem();
    // CurrentSelected still names the group of the latest draw, so the same front entry is read
    // before and after the copy is changed.
    const int level = table.Group(table.CurrentSelected).front().Level;
    copy.Level += 3;
    EXPECT_EQ(table.Group(table.CurrentSelected).front().Level, level);
}

TEST_F(FeedingTest, MatchingPiecesKeepTheirChecksUntilTheLastOneGoes) {
    // These four stand on the board before the generator, so the display has to find them itself.
    // The webbed one has the right kind and level but is locked, and the last is one level too
    // high.
    BoardPiece& first = Put(MergeType::BoxItem, 2, 0, 0);
    BoardPiece& second = Put(MergeType::BoxItem, 2, 1, 0);
    BoardPiece& webbed = Put(MergeType::BoxItem, 2, 2, 0, LockState::Web);
    BoardPiece& other = Put(MergeType::BoxItem, 3, 3, 0);
    GeneratorPiece& gen = TokenGenerator();
    GenItemRefill& display = *gen.GenItemRefill;
    EXPECT_EQ(display.RequestedItem.Type, MergeType::BoxItem);
    EXPECT_EQ(display.RequestedItem.Level, 2) << "restored from the event save";
    EXPECT_EQ(display.FeedItems.size(), 2u);
    EXPECT_TRUE(Yellow(first));
    EXPECT_TRUE(Yellow(second));
    EXPECT_FALSE(Yellow(webbed));
    EXPECT_FALSE(Yellow(other));
    EXPECT_TRUE(display.CheckMark->ActiveSelf());

    // Two matches go down to one, which keeps the check mark on; only at zero does it go off.
    first.Remove();
    Frames(1);
    EXPECT_TRUE(Yellow(second));
    EXPECT_TRUE(display.CheckMark->ActiveSelf());
    second.Remove();
    Frames(1);
    EXPECT_FALSE(display.CheckMark->ActiveSelf());

    // No match is left at this point, so the mark on this piece can only come from its own
    // arrival.
    BoardPiece& arrived = Put(MergeType::BoxItem, 2, 5, 5);
    EXPECT_TRUE(Yellow(arrived)) << "a new piece is matched as it spawns";
}

TEST_F(FeedingTest, ARequestOfLevelZeroIsDrawnAgainAndALaterOneRestored) {
    // Replaces the level-2 request from SetUp before the generator can restore it.
    Stored() = {MergeType::BoxItem, 0, 0};
    GeneratorPiece& gen = TokenGenerator();
    EXPECT_GE(Stored().RequestedLevel, 1) << "a level-0 request is never kept";
    const TaskRequirement drawn = Stored();
    EXPECT_EQ(gen.GenItemRefill->RequestedItem.Type, drawn.RequestedType);

    RestartGame();
    EventsController::SetCurrentEvent(GameEvents::Flip);
    auto* again = dynamic_cast<GeneratorPiece*>(Tile(3, 4).BoardPiece.Get());
    ASSERT_NE(again, nullptr);
    // The restart loads the scene before the event is chosen again, so the display is set up once
    // more with the event in place.
    again->GenItemRefill->Setup(*again, false);
    EXPECT_EQ(again->GenItemRefill->RequestedItem.Type, drawn.RequestedType);
    EXPECT_EQ(again->GenItemRefill->RequestedItem.Level, drawn.RequestedLevel);
}

TEST_F(FeedingTest, EachGeneratorHasItsOwnDisplayAndAReusedOneStartsAfresh) {
    GeneratorPiece& gen = TokenGenerator();
    GenItemRefill* display = gen.GenItemRefill.Get();
    ASSERT_NE(display, nullptr);
    gen.UnlockPiece(LockState::None);  // a second appearance, as after storage or an unlock
    EXPECT_EQ(gen.GenItemRefill.Get(), display);
    GeneratorPiece& twin = TokenGenerator(5, 6);
    ASSERT_TRUE(twin.GenItemRefill);
    EXPECT_NE(twin.GenItemRefill.Get(), display);

    // Through every copy of the pool: each display handed out again still marks pieces.
    twin.Remove();
    // Stays on the board through all the rounds, so each display handed out has to find and mark
    // it anew.
    BoardPiece& wanted = Put(MergeType::BoxItem, 2, 0, 0);
    GeneratorPiece* current = &gen;
    for (int round = 0; round < 8; ++round) {
        current->Remove();
        Frames(1);
        current = &TokenGenerator();
        ASSERT_TRUE(current->GenItemRefill) << round;
        // The display must point at its present generator, not at the one it served in an earlier
        // round.
        EXPECT_EQ(current->GenItemRefill->Gen.Get(), current);
        EXPECT_TRUE(Yellow(wanted)) << round;
        // Just the one wanted box counts; entries kept from an earlier life would show up here as
        // extra items.
        EXPECT_EQ(current->GenItemRefill->FeedItems.size(), 1u) << round;
    }
    BoardPiece& spawned = Put(MergeType::BoxItem, 2, 6, 0);
    EXPECT_TRUE(Yellow(spawned)) << "a reused display hears the board again";
    EXPECT_EQ(current->GenItemRefill->FeedItems.size(), 2u);
}

TEST_F(FeedingTest, AFeedThatUsesTheGeneratorUpStillSpendsThePieceAndClearsTheRequest) {
    GeneratorPiece& gen = TokenGenerator();
    GeneratorData& table = *gen.GeneratorData;
    table.Mode = ProductionMode::EmptySpace;
    table.DestroyOnMaxUses = true;
    table.GiveItemOnMaxUses = false;
    // One charge is left, so the production set off by the feed is the last and DestroyOnMaxUses
    // takes the generator away.
    Record(gen).Uses = 1;
    BoardPiece& food = Put(MergeType::BoxItem, 2, 0, 0);
    ASSERT_TRUE(gen.GenItemRefill->IsCorrectItem(food));
    gen.GenItemRefill->Refill();
    food.Remove();
    Frames(45);
    EXPECT_FALSE(gen.OnBoard());
    // A level below 1 means that no request is stored. The generator is gone, so none is drawn in
    // its place.
    EXPECT_LT(Stored().RequestedLevel, 1);
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 2), 0);
}

TEST_F(FeedingTest, FeedingAnEmptySpaceGeneratorProducesAtOnceAndAsksAgain) {
    GeneratorPiece& gen = TokenGenerator();
    gen.GeneratorData->Mode = ProductionMode::EmptySpace;
    gen.GeneratorData->DestroyOnMaxUses = false;
    Record(gen).Uses = 5;
    // Counted before the food is put down: the food adds one and its removal takes one away, so
    // the one piece more at the end is the production.
    const int before = static_cast<int>(TheBoard().AllPieces.size());
    BoardPiece& food = Put(MergeType::BoxItem, 2, 0, 0);
    gen.GenItemRefill->Refill();
    food.Remove();
    Frames(45);
    EXPECT_EQ(static_cast<int>(TheBoard().AllPieces.size()), before + 1);
    EXPECT_EQ(Record(gen).Uses, 4);
    // Unlike the used-up generator above, this one still has 4 charges and stays, so a new request
    // replaces the spent one.
    EXPECT_GE(Stored().RequestedLevel, 1);
    EXPECT_TRUE(gen.GenItemRefill->Display->ActiveSelf()) << "the new request is shown";
}

/// A feed table whose group `g` is `groups[g]` (JSON arrays).
std::string FeedTable(const std::array<std::string, 6>& groups) {
    std::string text = "{";
    // The separator is left out before group 0, and names count from 1, so groups[0] becomes
    // "Task1".
    for (std::size_t g = 0; g < groups.size(); ++g)
        text += fmt::format("{}\"Task{}\": {}", g ? ", " : "", g + 1, groups[g]);
    return text + "}";
}

TEST_F(FeedingTest, TheFeedTableIsCheckedAgainstTheCatalogue) {
    GeneratorRefillItemData::Get();  // the shipped table passes
    const std::array<std::string, 6> good = {R"([{"Type": 0, "Level": 1}])",  R"([{"Type": 1, "Level": 7}])",
                                             R"([{"Type": 50, "Level": 2}])", R"([{"Type": 3, "Level": 3}])",
                                             R"([{"Type": 4, "Level": 1}])",  R"([{"Type": 5, "Level": 2}])"};
    EXPECT_NO_THROW(GeneratorRefillItemData::Parse(FeedTable(good), "feed.json"));
    struct Case {
        int group;
        const char* entries;
        const char* field;
        const char* reason;
    };
    // `group` and the entry index count from 0 but the task name from 1: in the third case
    // groups[1] is Task2, and its second entry, with level 8, is reported as Task2[1].Level.
    const Case cases[] = {
        {2, "[]", "Task3", "must not be empty"},
        {0, R"([{"Type": 0, "Level": 0}])", "Task1[0].Level", "from 1 to 7"},
        {1, R"([{"Type": 1, "Level": 1}, {"Type": 1, "Level": 8}])", "Task2[1].Level", "from 1 to 7"},
        {1, R"([{"Type": 12, "Level": 2}])", "Task2[0].Type", "must reach level 7"},
        {3, R"([{"Type": 4, "Level": 2}])", "Task4[0].Type", "cooler, box, stroller or present"},
        {4, R"([{"Type": 1, "Level": 2}])", "Task5[0].Type", "CleanerItem"},
        {5, R"([{"Type": 4, "Level": 2}])", "Task6[0].Type", "FitnessItem"},
    };
    for (const Case& c : cases) {
        // Each case starts from the good table, so the group it replaces is the only possible
        // cause of the error.
        std::array<std::string, 6> groups = good;
        groups[static_cast<std::size_t>(c.group)] = c.entries;
        try {
            GeneratorRefillItemData::Parse(FeedTable(groups), "feed.json");
            ADD_FAILURE() << c.field << " passed";
        } catch (const RecordError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(std::string("feed.json: ") + c.field + ": "), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace nest
