// Generators on the board: charges, timers, videos, supercharges, used-up generators and what a
// pooled generator keeps from its last life.
#include <gtest/gtest.h>

#include "board/generators/generator_data.h"
#include "board/generators/generator_piece.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "tests/game/board/generators/piece_kinds_fixture.h"

namespace nest {
namespace {

// Puts generators on the board with a table shaped by hand, then replays their return, taps,
// videos, supercharges and removal. The usual path is Generator, which places the piece and
// rewrites its table, then ShowAgain, which sets the saved record and unlocks the piece so that it
// catches up with the time passed. Results are read from the record, the timer state and the
// pieces on the board. Generators of one type and level point at the same table, so a change made
// through one holds for the others too.
class GeneratorPieceTest : public testing::PieceKindsTest {
protected:
    /// A box generator whose table produces level-0 boxes and has the given shape.
    GeneratorPiece& Generator(ProductionMode mode, int refillIncrement, int maxUses, int x = 3, int y = 4) {
        // The piece goes down first, because its table is reached through it. It has therefore
        // already appeared once with the catalogue's values, and the new ones count from here on.
        GeneratorPiece& gen = Put<GeneratorPiece>(MergeType::BoxGen, GeneratorLevel(MergeType::BoxGen), x, y);
        GeneratorData& table = *gen.GeneratorData;
        table.Mode = mode;
        table.RefillIncrement = refillIncrement;
        table.MaxUses = maxUses;
        table.SecondsToRefill = kPeriod;
        table.DestroyOnMaxUses = false;
        table.GiveItemOnMaxUses = false;
        GeneratorSpawnData box;
        box.Type = MergeType::BoxItem;
        box.Chance = 1;
        // A single entry leaves the roll no choice, so counting level-0 boxes counts the
        // productions.
        table.SpawnChances = {box};
        return gen;
    }
    /// The generator as it appears again (a load or an unlock) with this record.
    void ShowAgain(GeneratorPiece& gen, int uses, const std::string& timeStamp) {
        // The record has to be written before the unlock, which works out refills from it.
        Record(gen).Uses = uses;
        Record(gen).TimeStamp = timeStamp;
        gen.UnlockPiece(LockState::None);
    }
    static constexpr float kPeriod = 60;
};

TEST_F(GeneratorPieceTest, MissedPeriodsRefillOnceUpToTheMaximum) {
    GeneratorPiece& gen = Generator(ProductionMode::Energy, 5, 20);
    const int refills = Record(gen).totalRefills;
    // Ten missed periods at 5 charges each would give 50; the maximum cuts that to 20, and the
    // whole catch-up counts as one refill.
    ShowAgain(gen, 0, In(-10.5 * kPeriod));
    EXPECT_EQ(Record(gen).Uses, 20);
    EXPECT_EQ(Record(gen).totalRefills, refills + 1);
    EXPECT_FALSE(gen.InRefillState);

    // 500 missed periods count as 100.
    gen.GeneratorData->RefillIncrement = 1;
    // The maximum is raised well above 500, so the 100 found below can only come from the limit on
    // periods.
    gen.GeneratorData->MaxUses = 1000;
    ShowAgain(gen, 0, In(-500.5 * kPeriod));
    EXPECT_EQ(Record(gen).Uses, 100);

    // A supercharged generator above its maximum keeps its charges.
    ShowAgain(gen, 1500, In(-3.5 * kPeriod));
    EXPECT_EQ(Record(gen).Uses, 1500);
}

TEST_F(GeneratorPieceTest, AnEmptySpaceGeneratorProducesItsCappedPeriodsOnceTheBoardShows) {
    GeneratorPiece& gen = Generator(ProductionMode::EmptySpace, 1, 1);
    gen.GeneratorData->SpawnMaxOnReturn = true;
    gen.GeneratorData->SurroundingSpaceCheck = false;
    gen.GeneratorData->MaxToSpawnOnReturn = 3;
    Frames(60);
    // The baseline is taken after the generator has settled, so that only boxes from the return
    // are counted.
    const int boxes = CountOnBoard(MergeType::BoxItem, 0);
    ShowAgain(gen, 10, In(-7.5 * kPeriod));
    Frames(120);
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 0), boxes) << "the home set shows";
    // Production waits for the board to show. Of the seven periods missed, MaxToSpawnOnReturn lets
    // 3 through, which takes the charges from 10 to 7.
    SceneController::Instance().SetScene(GameScenes::Board);
    Frames(240);
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 0), boxes + 3);
    EXPECT_EQ(Record(gen).Uses, 7);
    EXPECT_TRUE(gen.InRefillState);
}

TEST_F(GeneratorPieceTest, AUsedUpGeneratorLeavesItsPieceOnItsTile) {
    GeneratorPiece& gen = Generator(ProductionMode::Free, 1, 1);
    gen.GeneratorData->DestroyOnMaxUses = true;
    gen.GeneratorData->GiveItemOnMaxUses = true;
    gen.GeneratorData->OnDestoryItem = {MergeType::PresentItem, 2, 1};
    // One charge is left and the time stamp lies ahead, so no refill can add to it before the
    // taps.
    ShowAgain(gen, 1, In(kPeriod));
    EXPECT_FALSE(gen.TimeTracker) << "no timer for a generator that is used up";

    TapTwice(gen);
    Frames(45);
    BoardPiece* left = Tile(3, 4).BoardPiece.Get();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Data->Type, MergeType::PresentItem);
    EXPECT_EQ(left->Level, 2);
    // The last charge still yields its box, and the level-2 present comes on top of it, on the
    // generator's own tile.
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 0), 1) << "its last production";
    EXPECT_FALSE(gen.OnBoard());
    for (const Handle<GeneratorPiece>& each : TheBoard().AllGenerators) EXPECT_NE(each.Get(), &gen);
}

TEST_F(GeneratorPieceTest, AVideoTopsUpToAFreshGeneratorsChargesAndNeverTakesAny) {
    struct Case {
        int rvRefill;
        bool eventBoard;
        int usesBefore;
        int usesAfter;
    };
    // The ceiling is the refill increment of 8, not the maximum of 20: a video worth 10 brings
    // both 0 and 6 to 8, while 9 and 30 are already above and stay. An event board halves the
    // video's worth, so 10 gives 5.
    const Case cases[] = {
        {10, false, 0, 8}, {10, true, 0, 5},  {5, true, 0, 2},  // 2.5 goes to the even 2
        {10, false, 6, 8}, {10, false, 9, 9}, {5, false, 30, 30},
    };
    GeneratorPiece& gen = Generator(ProductionMode::Energy, 8, 20);
    for (const Case& c : cases) {
        MergePieceController::Instance().GeneratorRVRefill = c.rvRefill;
        SaveManager::SetEventBoard(c.eventBoard);
        Record(gen).Uses = c.usesBefore;
        const int refills = Record(gen).totalRefills;
        EXPECT_TRUE(gen.RefillRV());
        EXPECT_EQ(Record(gen).Uses, c.usesAfter) << c.rvRefill << " " << c.eventBoard << " " << c.usesBefore;
        // A video adds charges without being counted as a refill.
        EXPECT_EQ(Record(gen).totalRefills, refills);
        EXPECT_FALSE(gen.InRefillState);
    }
    // The event-board setting is static, so it is put back for whatever runs next.
    SaveManager::SetEventBoard(false);
}

TEST_F(GeneratorPieceTest, ASuperchargeSetsTheChargesOfAnEnergyGenerator) {
    GeneratorPiece& gen = Generator(ProductionMode::Energy, 5, 10);
    // The charges are set to 3 times the maximum of 10, not added to, so even 50 comes down to 30.
    for (int before : {0, 7, 50}) {
        Record(gen).Uses = before;
        EXPECT_TRUE(gen.Supercharge(3));
        EXPECT_EQ(Record(gen).Uses, 30) << before;
    }
    // Both generators share one table, so this call turns the first one free as well; the energy
    // checks have to come before it.
    GeneratorPiece& free = Generator(ProductionMode::Free, 5, 10, 0, 0);
    Record(free).Uses = 2;
    free.Supercharge(3);
    EXPECT_EQ(Record(free).Uses, 2) << "a free generator is left as it is";
}

TEST_F(GeneratorPieceTest, AnEmptyGeneratorTellsWhenTappedOnlyOnceSelected) {
    GeneratorPiece& gen = Generator(ProductionMode::Free, 5, 10);
    ShowAgain(gen, 0, In(kPeriod));
    ASSERT_TRUE(gen.InRefillState);
    int tapped = 0;
    // Declared after `tapped`, which the listener writes to, so it is destroyed first.
    Lifetime owner;
    TheBoard().OnEmptyGeneratorTapped.Add(owner, [&](GeneratorPiece& which) {
        EXPECT_EQ(&which, &gen);
        ++tapped;
    });
    // With nothing selected, the first click can only select and the second is the one that
    // reports.
    TheBoard().ClearCurrentSelected();
    gen.OnClick();
    EXPECT_EQ(tapped, 0);
    EXPECT_TRUE(TheBoard().IAmSelected(gen.MyTile.Get()));
    gen.OnClick();
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 0), 0);
}

TEST_F(GeneratorPieceTest, ARemovedGeneratorTakesNoTimerOrQueueIntoItsNextLife) {
    GeneratorPiece& gen = Generator(ProductionMode::EmptySpace, 3, 3);
    ShowAgain(gen, 3, In(kPeriod));
    ASSERT_TRUE(gen.TimeTracker);
    // Planted by hand, so that the removal has a queue to clear as well as a timer.
    gen.QueuedUses = 2;
    gen.Remove();
    Frames(1);
    EXPECT_FALSE(gen.TimeTracker);
    EXPECT_EQ(gen.QueuedUses, 0);
    EXPECT_EQ(gen.GeneratorData, nullptr);
    EXPECT_FALSE(gen.AutoSpawnRoutine.Running());
    // An empty-space generator holds back while the home set shows, so the board must be up for a
    // leftover timer to give itself away.
    SceneController::Instance().SetScene(GameScenes::Board);
    Frames(240, 0.5);
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 0), 0) << "the old timer produced nothing";
}

TEST_F(GeneratorPieceTest, GeneratorsOfOneTableShareTheRollMemory) {
    GeneratorPiece& a = Generator(ProductionMode::Free, 5, 10, 0, 0);
    // Put directly and at the same level as the first, so that it gets the same table without
    // shaping it again.
    GeneratorPiece& b = Put<GeneratorPiece>(MergeType::BoxGen, a.Level, 6, 8);
    ASSERT_EQ(a.GeneratorData, b.GeneratorData);
    GeneratorSpawnData present;
    present.Type = MergeType::PresentItem;
    present.Chance = 1;
    a.GeneratorData->SpawnChances.push_back(present);
    a.GeneratorData->GetData();
    const float box = b.GeneratorData->SpawnChances[0].CurrentChance;
    const float other = b.GeneratorData->SpawnChances[1].CurrentChance;
    // The roll went through `a` and is read through `b`. Whichever entry was picked, one weight is
    // 1 and the other 1.005.
    EXPECT_FLOAT_EQ(box + other, 2.005f);
}

}  // namespace
}  // namespace nest
