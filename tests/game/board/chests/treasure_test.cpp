// Chests and content tables: scripted and general content, the random-generator entry, the timed
// unlock across restarts and merges, taking items, and the save that holds an event board's chest.
#include <gtest/gtest.h>

#include <set>

#include "board/chests/treasure_data.h"
#include "board/chests/treasure_piece.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/save_manager.h"
#include "tests/game/board/generators/piece_kinds_fixture.h"

namespace nest {
namespace {

// Checks how content tables choose items and how a chest goes from locked through unlocking to
// opened and emptied. The table tests build a TreasureData by hand from short entries, while the
// chest tests place real pieces and follow three things together: the piece's lock state, the time
// stamp in its save record and the single unlock slot of the merge controller. Restarts show which
// of these come back from the save, and merging or removing a chest shows that slot and timer are
// given up.
GeneratorSpawnData Entry(MergeType type, int level, float chance = 1) {
    GeneratorSpawnData entry;
    entry.Type = type;
    entry.Level = level;
    entry.Chance = chance;
    return entry;
}

class TreasureTest : public testing::PieceKindsTest {
protected:
    /// A never-opened wooden chest; its table unlocks in 300 s and holds 3 items.
    TreasurePiece& Chest(int x = 2, int y = 2) {
        return Put<TreasurePiece>(MergeType::TreasureWoodenChest, 0, x, y, LockState::TimeLocked);
    }
    MergePieceController& Merge() { return MergePieceController::Instance(); }
};

TEST_F(TreasureTest, ScriptedItemsDecideTheirNumbersAndTheGeneralTableTheRest) {
    TreasureData table;
    table.TotalUses = 3;
    table.GeneralContent = {Entry(MergeType::CoolerItem, 0)};
    // Scripted numbers count from 1 and GetSpawn from 0: entry 1 decides item 0 and entry 3
    // decides item 2. Number 2 has no entry, so item 1 falls to the general table and is a
    // CoolerItem.
    table.ScriptedSpawns = {{1, {Entry(MergeType::BoxItem, 1)}},
                            {3, {Entry(MergeType::PresentItem, 2)}},
                            {3, {Entry(MergeType::CleanerItem, 4)}}};
    const MergeType expected[] = {MergeType::BoxItem, MergeType::CoolerItem, MergeType::PresentItem};
    for (int item = 0; item < 3; ++item) EXPECT_EQ(table.GetSpawn(item).Type, expected[item]) << item;
    EXPECT_EQ(table.GetSpawn(2).Level, 2) << "the first of two entries for one number decides";
}

TEST_F(TreasureTest, TheRandomGeneratorEntryGivesAKindOnTheBoardOrTheFirstGenerator) {
    TreasureData table;
    // A CoolerGen in the table stands for a generator drawn from those on the board. The entry's
    // level 2 goes to the drawn kind; with nothing to draw from, the result is CoolerGen itself at
    // level 0.
    table.GeneralContent = {Entry(MergeType::CoolerGen, 2)};

    // No generator at all, then only an excluded one.
    GeneratorSpawnData none = table.GetSpawn(0);
    EXPECT_EQ(none.Type, MergeType::CoolerGen);
    EXPECT_EQ(none.Level, 0);
    // This kind is left out of the draw, so the result has to be the same as on a board without
    // generators.
    Put(MergeType::TokenGen, GeneratorLevel(MergeType::TokenGen), 6, 8);
    none = table.GetSpawn(0);
    EXPECT_EQ(none.Type, MergeType::CoolerGen);
    EXPECT_EQ(none.Level, 0);

    // Three generators but two kinds, so a draw by piece and a draw by kind give different shares.
    Put(MergeType::BoxGen, GeneratorLevel(MergeType::BoxGen), 0, 0);
    Put(MergeType::BoxGen, GeneratorLevel(MergeType::BoxGen), 1, 0);
    Put(MergeType::PresentGen, GeneratorLevel(MergeType::PresentGen), 2, 0);
    std::map<MergeType, int> drawn;
    for (int roll = 0; roll < 400; ++roll) {
        const GeneratorSpawnData got = table.GetSpawn(0);
        EXPECT_EQ(got.Level, 2);
        EXPECT_EQ(got.Locked, LockState::None);
        ++drawn[got.Type];
    }
    ASSERT_EQ(drawn.size(), 2u);
    // By kind each share is about 200 of 400. By piece PresentGen would get about 133, which is
    // below the bound of 140.
    EXPECT_GT(drawn[MergeType::BoxGen], 140) << "each kind once, however many of it stand";
    EXPECT_GT(drawn[MergeType::PresentGen], 140);
}

TEST_F(TreasureTest, AnUnlockRunsOnAcrossARestartAndOpensTheChestOnceItsTimeHasPassed) {
    TreasurePiece& chest = Chest();
    ASSERT_EQ(chest.LockState, LockState::TimeLocked);
    EXPECT_TRUE(Record(chest).TimeStamp.empty());
    int started = 0;
    // Declared after the counter, so it is destroyed before the counter that the listener captures
    // by reference.
    Lifetime owner;
    Merge().OnTreasureStartUnlock.Add(owner, [&](TreasurePiece&) { ++started; });
    chest.StartUnlock();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Merge().TreasureUnlock.Get(), &chest);
    // The unlock takes 300 s; the slack of 10 allows for time that passes while the test runs.
    EXPECT_GT(chest.UnlockSecondsLeft(), 290);

    RestartGame();
    // Looked up afresh, because the earlier reference belongs to the game before the restart.
    auto* again = dynamic_cast<TreasurePiece*>(Tile(2, 2).BoardPiece.Get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->LockState, LockState::TimeLocked);
    EXPECT_EQ(Merge().TreasureUnlock.Get(), again) << "the unlocking chest claims the slot again";
    EXPECT_GT(again->UnlockSecondsLeft(), 0);

    // Away for longer than the unlock: the chest is open on return.
    Record(*again).TimeStamp = In(-5);
    // The changed stamp has to be in the save, as the restarted game takes the chest's state from
    // there.
    SaveManager::Save(false, true);
    RestartGame();
    auto* open = dynamic_cast<TreasurePiece*>(Tile(2, 2).BoardPiece.Get());
    ASSERT_NE(open, nullptr);
    Frames(40);
    EXPECT_EQ(open->LockState, LockState::None);
    // Opening fills the uses from the table, one for each item the chest will give.
    EXPECT_EQ(Record(*open).Uses, open->TreasureDataToUse->TotalUses);
    EXPECT_TRUE(Record(*open).TimeStamp.empty());
    EXPECT_FALSE(Merge().TreasureUnlock);
}

TEST_F(TreasureTest, MergingTheUnlockingChestFreesTheSlotAndTheMergedChestWaits) {
    TreasurePiece& unlocking = Chest(0, 0);
    TreasurePiece& waiting = Chest(1, 0);
    unlocking.StartUnlock();
    ASSERT_TRUE(waiting.CanBeMerged(unlocking));
    // The chest passed in is the one merged into: the result stands on its tile (0, 0) with level
    // 1.
    waiting.Upgrade(unlocking);
    Frames(40);
    auto* merged = dynamic_cast<TreasurePiece*>(Tile(0, 0).BoardPiece.Get());
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Level, 1);
    EXPECT_EQ(merged->LockState, LockState::TimeLocked);
    EXPECT_TRUE(Record(*merged).TimeStamp.empty());
    EXPECT_FALSE(Merge().TreasureUnlock);
    // Either no tracker or an idle one will do; what matters is that the old countdown does not
    // run on.
    EXPECT_FALSE(merged->TimeTracker && merged->TimeTracker->IsCounting());
}

TEST_F(TreasureTest, AnOpenedChestGivesItsItemsAndLeaves) {
    TreasurePiece& full = Chest(0, 0);
    TreasurePiece& other = Chest(1, 0);
    // Opens both chests directly, without the timed unlock.
    full.UnlockTreasure();
    other.UnlockTreasure();
    const int total = full.TreasureDataToUse->TotalUses;
    ASSERT_EQ(Record(full).Uses, total);
    EXPECT_FALSE(full.HasBeenUsed());
    EXPECT_TRUE(full.CanBeMerged(other)) << "two full chests";

    TapTwice(full);
    EXPECT_TRUE(full.HasBeenUsed());
    EXPECT_FALSE(full.CanBeMerged(other));
    EXPECT_FALSE(other.CanBeMerged(full)) << "a full chest and an opened one";
    // TapTwice has already given the first item, so the loop starts at 1: with 3 uses two more
    // clicks empty the chest.
    for (int tap = 1; tap < total; ++tap) {
        full.OnClick();
        Frames(1);
    }
    Frames(45);
    EXPECT_EQ(static_cast<int>(TheBoard().AllPieces.size()), 1 + total) << "the other chest and the items";
    EXPECT_FALSE(TheBoard().CurrentSelected) << "the empty chest left with its selection";
    // Only the chest itself must be gone from the tile; one of its items may have landed there.
    EXPECT_NE(Tile(0, 0).BoardPiece.Get(), &full);
}

TEST_F(TreasureTest, ARemovedUnlockingChestFreesTheSlotAndKeepsNoTimer) {
    TreasurePiece& chest = Chest();
    chest.StartUnlock();
    chest.Remove();
    Frames(1);
    EXPECT_FALSE(Merge().TreasureUnlock);
    EXPECT_FALSE(chest.TimeTracker);
    // A new chest on another tile must not pick up the stamp or the timer of the removed one.
    TreasurePiece& next = Chest(4, 4);
    EXPECT_TRUE(Record(next).TimeStamp.empty());
    EXPECT_FALSE(next.TimeTracker && next.TimeTracker->IsCounting());
}

TEST_F(TreasureTest, OnTheEventBoardTheUnlockGoesToTheEventSave) {
    // Switched before the chest is placed, so that its record belongs to the event board.
    SaveManager::SetEventBoard(true);
    TreasurePiece& chest = Chest();
    chest.StartUnlock();
    const std::string stamp = Record(chest).TimeStamp;
    ASSERT_FALSE(stamp.empty());
    // Back to the ordinary board before the restart, so the chest found below comes from the event
    // save and not from the board in play.
    SaveManager::SetEventBoard(false);
    Restart();
    bool found = false;
    for (const auto& record : EventsController::EventSaveData().EventBoardData.SavePieceData)
        if (record->Type == MergeType::TreasureWoodenChest) {
            found = true;
            EXPECT_EQ(record->TimeStamp, stamp);
        }
    // Without this check a save with no chest in it would pass, since the loop would compare
    // nothing.
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace nest
