// Boosters dragged and dropped on their targets: the glow and greying of a drag, split, duplicate,
// supercharge, what they never act on, and a target that goes while the booster flies.
#include <gtest/gtest.h>

#include "board/boosters/booster_piece.h"
#include "board/generators/generator_data.h"
#include "board/generators/generator_piece.h"
#include "board/pieces/object_click_drag.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "tests/game/board/generators/piece_kinds_fixture.h"

namespace nest {
namespace {

// Puts boosters and other pieces on a board and checks what a drag shows, what a drop does and
// what stays untouched. There are two ways in: StartDrag and Over run a real drag frame by frame,
// so the glow and the greying can be seen, while DropOn sets the state a drag would end with and
// ends it at once. Acts only asks the handler whether a target is accepted. Effects play out over
// frames, so a test has to step Frames before it counts pieces.
class BoosterTest : public testing::PieceKindsTest {
protected:
    BoosterPiece& Booster(MergeType type, int level, int x = 0, int y = 0) {
        return Put<BoosterPiece>(type, level, x, y);
    }
    /// What the drag does when it ends over `target`; then the use animation plays out.
    void DropOn(BoosterPiece& booster, BoardPiece& target) {
        // Stands in for the hover: the tile under the booster and the handler's verdict are set by
        // hand, and OnEndDrag then acts on them. The caller steps the frames of the flight.
        booster.ScannedTile = target.MyTile;
        booster.TriggerUse = booster.BoosterHandler->SpecialMergeCheck(target);
        booster.OnEndDrag();
    }
    bool Acts(BoosterPiece& booster, BoardPiece& target) {
        return booster.BoosterHandler->SpecialMergeCheck(target);
    }
    int Used() { return PersistentData::Data()._useBooster; }
    /// A drag of `booster` as the pointer starts it; `Over` then moves it, frame by frame.
    void StartDrag(BoosterPiece& booster) {
        // No pointer events arrive here, so the mark of a drag that has moved is set directly.
        booster.ClickDrag->HasMoved = true;
        booster.ClickDrag->OnDragStart();
        Frames(1);
    }
    void Over(BoosterPiece& booster, int x, int y) {
        const glm::vec3 at = Tile(x, y).GetTransform().Position();
        // Only x and y come from the tile; the frames that follow let the drag notice what it is
        // over.
        booster.GetTransform().SetPosition({at.x, at.y, -0.5f});
        Frames(2);
    }
    static bool Greyed(BoardPiece& piece) {
        // Both signs are needed, the greyscale and the half alpha. 0.5 is exact in a float, so
        // comparing with == is sound.
        return piece.ItemIcon->greyscale && piece.ItemIcon->color.a == 0.5f;
    }
    static bool InFullColour(BoardPiece& piece) {
        // Not simply the opposite of Greyed: a piece with only one of the two signs left over
        // fails both checks.
        return !piece.ItemIcon->greyscale && piece.ItemIcon->color.a == 1.0f;
    }
    bool GlowsAt(BoardPiece& piece) {
        Object& glow = *TheBoard().SpecialGlow;
        const glm::vec3 at = glow.GetTransform().Position();
        const glm::vec3 want = piece.GetTransform().Position();
        // Depth is left out, as the glow need not share the piece's z.
        return glow.ActiveSelf() && at.x == want.x && at.y == want.y;
    }
};

TEST_F(BoosterTest, WhileDraggedABoosterGlowsOnlyOverItsTargetAndGreysWhatItCannotUse) {
    BoosterPiece& split = Booster(MergeType::SplitBooster, 4, 0, 0);
    BoosterPiece& partner = Booster(MergeType::SplitBooster, 4, 6, 8);
    BoosterPiece& weak = Booster(MergeType::DuplicateItemBooster, 2, 0, 8);
    BoardPiece& item = Put(MergeType::BoxItem, 3, 3, 4);
    BoardPiece& generator = Put(MergeType::BoxGen, GeneratorLevel(MergeType::BoxGen), 5, 2);
    BoardPiece& chest = Put(MergeType::TreasureWoodenChest, 0, 1, 6, LockState::TimeLocked);
    BoardPiece& webbed = Put(MergeType::BoxItem, 3, 5, 6, LockState::Web);
    // Taken before the drag, because the test asks that a webbed piece keeps its look, whatever
    // that look is.
    const bool webbedGrey = webbed.ItemIcon->greyscale;

    StartDrag(split);
    EXPECT_TRUE(InFullColour(item)) << "a target";
    EXPECT_TRUE(Greyed(generator));
    EXPECT_TRUE(Greyed(chest)) << "a time-locked chest takes part";
    EXPECT_TRUE(Greyed(weak));
    EXPECT_TRUE(InFullColour(partner)) << "an ordinary merge partner is left alone";
    EXPECT_EQ(webbed.ItemIcon->greyscale, webbedGrey) << "a webbed piece is left alone";

    struct Step {
        int x, y;
        BoardPiece* glowsAt;
    };
    // Item, empty tile, generator, item again, locked chest. The second visit to the item shows
    // that the glow comes back after it has been switched off.
    const Step steps[] = {{3, 4, &item}, {2, 2, nullptr}, {5, 2, nullptr}, {3, 4, &item}, {1, 6, nullptr}};
    for (const Step& step : steps) {
        Over(split, step.x, step.y);
        EXPECT_EQ(split.TriggerUse, step.glowsAt != nullptr) << step.x << "," << step.y;
        if (step.glowsAt)
            EXPECT_TRUE(GlowsAt(*step.glowsAt)) << step.x << "," << step.y;
        else
            EXPECT_FALSE(TheBoard().SpecialGlow->ActiveSelf()) << step.x << "," << step.y;
    }
    // Ends the drag over an empty tile, so that letting go has to restore every greyed piece
    // without using the booster.
    Over(split, 2, 2);
    split.ClickDrag->OnDragEnd();
    Frames(30);
    for (BoardPiece* piece : std::initializer_list<BoardPiece*>{&item, &generator, &chest, &partner, &weak})
        EXPECT_TRUE(InFullColour(*piece)) << static_cast<int>(piece->Data->Type);
    // The two are the free item and the webbed one, both level 3; a split would have taken one
    // away.
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 3), 2) << "an ordinary drop splits nothing";

    // Below level 3 a booster is an ordinary piece: no greying, no glow.
    StartDrag(weak);
    // The same item that made the level-4 split glow.
    Over(weak, 3, 4);
    EXPECT_FALSE(weak.TriggerUse);
    EXPECT_FALSE(TheBoard().SpecialGlow->ActiveSelf());
    for (BoardPiece* piece : std::initializer_list<BoardPiece*>{&item, &generator, &chest, &split})
        EXPECT_TRUE(InFullColour(*piece)) << static_cast<int>(piece->Data->Type);
    weak.ClickDrag->OnDragEnd();
    Frames(30);
}

TEST_F(BoosterTest, ASplitTurnsAnItemIntoThreeOfTheLevelBelow) {
    // Past the first task lists, where the daily missions count boosters rather than clear them.
    PersistentData::Data().CurrentTaskListId = 3;
    BoosterPiece& split = Booster(MergeType::SplitBooster, 4);
    BoardPiece& item = Put(MergeType::BoxItem, 5, 3, 4);
    // One level above the item that is accepted: the level-4 booster reaches level 5 but not level
    // 6.
    BoardPiece& tooHigh = Put(MergeType::BoxItem, 6, 5, 5);
    EXPECT_FALSE(Acts(split, tooHigh));
    const int used = Used();
    // Selects the booster first, so that the checks below can see the drop clear the selection.
    TheBoard().SelectBoardTile(split.MyTile.Get(), false);
    DropOn(split, item);
    EXPECT_TRUE(split.IsBusy()) << "it cannot be sold while it flies";
    EXPECT_FALSE(TheBoard().CurrentSelected) << "no sell button for a used booster";
    Frames(60);
    // One level-5 item becomes three of level 4, and both the item and the booster are gone.
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 4), 3);
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 5), 0);
    EXPECT_EQ(CountOnBoard(MergeType::SplitBooster, 4), 0);
    EXPECT_EQ(Used(), used + 1);
    EXPECT_FALSE(TheBoard().CurrentSelected);
}

TEST_F(BoosterTest, ASplitNeedsOneFreeTileAndADuplicateNone) {
    BoosterPiece& split = Booster(MergeType::SplitBooster, 3);
    BoosterPiece& duplicate = Booster(MergeType::DuplicateItemBooster, 3, 1, 0);
    BoardPiece& item = Put(MergeType::PresentItem, 2, 3, 4);
    // Leaves no tile free, which stops the split, since it has three pieces to place and only two
    // tiles of its own to give up.
    FillBoard(0);
    EXPECT_FALSE(Acts(split, item)) << "full board";
    ASSERT_TRUE(Acts(duplicate, item));
    DropOn(duplicate, item);
    Frames(60);
    EXPECT_EQ(CountOnBoard(MergeType::PresentItem, 2), 2);
    // Looks at the tile the duplicate booster started from. The item stays where it is and the
    // copy fills the gap, so no free tile is needed.
    BoardPiece* copy = Tile(1, 0).BoardPiece.Get();
    ASSERT_NE(copy, nullptr) << "the copy takes the booster's tile";
    EXPECT_EQ(copy->Data->Type, MergeType::PresentItem);

    // One tile free: the split frees two and places three.
    Tile(6, 8).BoardPiece->Remove();
    Frames(1);
    ASSERT_TRUE(Acts(split, item));
    DropOn(split, item);
    Frames(60);
    EXPECT_EQ(CountOnBoard(MergeType::PresentItem, 1), 3);
}

TEST_F(BoosterTest, BoostersActOnlyFromLevelThreeAndOnlyOnTheirTargets) {
    // The three boosters are level 5, so a refusal below comes from the kind or state of the
    // target and not from a booster that is too weak.
    BoosterPiece& split = Booster(MergeType::SplitBooster, 5, 0, 0);
    BoosterPiece& duplicate = Booster(MergeType::DuplicateItemBooster, 5, 1, 0);
    BoosterPiece& supercharge = Booster(MergeType::GeneratorRefillBooster, 5, 2, 0);
    BoosterPiece& weak = Booster(MergeType::DuplicateItemBooster, 2, 3, 0);
    BoardPiece& item = Put(MergeType::BoxItem, 2, 0, 2);
    BoardPiece& low = Put(MergeType::BoxItem, 0, 1, 2);
    BoardPiece& webbed = Put(MergeType::BoxItem, 2, 2, 2, LockState::Web);
    BoardPiece& coin = Put(MergeType::Coins, 1, 3, 2);
    BoardPiece& generator = Put(MergeType::BoxGen, GeneratorLevel(MergeType::BoxGen), 4, 2);
    BoardPiece& chest = Put(MergeType::TreasureWoodenChest, 0, 5, 2, LockState::TimeLocked);
    BoardPiece& booster = Booster(MergeType::SplitBooster, 1, 6, 2);

    EXPECT_TRUE(Acts(split, item));
    EXPECT_FALSE(Acts(split, low)) << "nothing below level 0 to split into";
    EXPECT_TRUE(Acts(duplicate, low));
    EXPECT_FALSE(Acts(weak, item)) << "a level-2 booster is an ordinary piece";
    EXPECT_FALSE(weak.ActiveIcon->ActiveSelf()) << "and looks like one";
    EXPECT_TRUE(split.ActiveIcon->ActiveSelf());
    // Split and duplicate share these refusals: a webbed item, a coin, a generator, a time-locked
    // chest and another booster.
    for (BoardPiece* never : {&webbed, &coin, &generator, &chest, &booster}) {
        EXPECT_FALSE(Acts(split, *never)) << static_cast<int>(never->Data->Type);
        EXPECT_FALSE(Acts(duplicate, *never)) << static_cast<int>(never->Data->Type);
    }
    EXPECT_TRUE(Acts(supercharge, generator));
    // For the supercharge the roles turn round: the generator is its target and the plain item
    // joins the refused pieces.
    for (BoardPiece* never : {&item, &coin, &chest, &booster})
        EXPECT_FALSE(Acts(supercharge, *never)) << static_cast<int>(never->Data->Type);
}

TEST_F(BoosterTest, ALevelFiveSuperchargeGivesFourTimesTheMaximum) {
    BoosterPiece& supercharge = Booster(MergeType::GeneratorRefillBooster, 5);
    auto& gen = Put<GeneratorPiece>(MergeType::BoxGen, GeneratorLevel(MergeType::BoxGen), 3, 4);
    gen.GeneratorData->Mode = ProductionMode::Energy;
    // Set here so that the result does not hang on the game's own tables: 4 times 10 gives the 40
    // uses expected below.
    gen.GeneratorData->MaxUses = 10;
    DropOn(supercharge, gen);
    Frames(60);
    EXPECT_EQ(Record(gen).Uses, 40);
    EXPECT_EQ(CountOnBoard(MergeType::GeneratorRefillBooster, 5), 0);
}

TEST_F(BoosterTest, ABoosterWhoseTargetWentWhileItFlewGoesBackUnspent) {
    BoosterPiece& duplicate = Booster(MergeType::DuplicateItemBooster, 4, 2, 2);
    BoardPiece& item = Put(MergeType::BoxItem, 3, 3, 4);
    const int used = Used();
    DropOn(duplicate, item);
    // Long enough for the flight to have begun and short enough that the booster has not yet acted
    // on the item.
    Frames(5);
    item.Remove();  // sold or delivered meanwhile
    Frames(60);
    // The very same piece has to be back on its starting tile, not a new one like it.
    ASSERT_EQ(Tile(2, 2).BoardPiece.Get(), &duplicate);
    EXPECT_FALSE(duplicate.IsBusy());
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 3), 0);
    // The count of used boosters moves only when a booster takes effect, so a flight that comes to
    // nothing leaves it alone.
    EXPECT_EQ(Used(), used);
    // The flight may have changed the booster's size; back on the board it has to stand at full
    // scale.
    EXPECT_FLOAT_EQ(duplicate.GetTransform().localScale.x, 1);
}

}  // namespace
}  // namespace nest
