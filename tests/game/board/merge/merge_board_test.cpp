/*
 * Checks the merge rules on a live board: which neighbours a merge loosens, what may be sold, when
 * bubbles and coins appear and which pair the idle hint picks. The fixture loads the main scene
 * from a save without pieces, and each test places what it needs with Put and then calls
 * MergePieceController or the board directly instead of dragging pieces. The controller's bubble
 * delay and bubble chance, and the collection levels in the saved data, are shared state that the
 * tests set by hand before asking, so that one known rule decides the answer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/scenes/main_scene.h"
#include "app_test.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/pieces/board_piece.h"
#include "engine/core/object.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/merge_levels_dictionary.h"
#include "foundation/records/task_save_data.h"
#include "foundation/scenes/build_indices.h"
#include "foundation/scenes/scene_controller.h"
#include "services/haptics/local_haptics.h"
#include "services/services.h"
#include "tools/drive/tutorials_done.h"

namespace nest {
namespace {

/// The main scene with an empty board: a save that has tasks and no pieces.
class MergeBoardTest : public testing::AppTest {
protected:
    // The save is loaded first and then edited, as loading later would undo the edits. Both the
    // finished tutorials and the task entry must be in it before the main scene is built, because
    // the scene takes its starting state from the save.
    void SetUp() override {
        AppTest::SetUp();
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
        CountTutorialsDone(PersistentData::Data(), nullptr);
        PersistentData::Data().TaskSaves.push_back(std::make_shared<TaskSaveData>());
        LoadScene(kMainScene, BuildMainScene);
        Frames(2);
    }
    Board& TheBoard() { return Board::Instance(); }
    MergePieceController& Merge() { return MergePieceController::Instance(); }
    BackgroundTile& Tile(int x, int y) { return *TheBoard().GetTile(x, y); }
    // Expects a free tile. Each call lets half a second of frames pass, so timers on pieces placed
    // earlier keep running meanwhile.
    BoardPiece& Put(MergeType type, int level, int x, int y, LockState lock = LockState::None) {
        TheBoard().SpawnPiece(type, level, lock, Tile(x, y), nullptr, -1, "", false);
        Frames(30);  // the flight to the tile
        BoardPiece* piece = Tile(x, y).BoardPiece.Get();
        EXPECT_NE(piece, nullptr);
        return *piece;
    }
    void Reached(MergeType type, int level) {
        PersistentData::Data().MergeLevels[type].MaxLevelReached = level;
    }
    void Clear() {
        // The pointers are gathered before anything is removed, since Remove may change AllPieces
        // while it is being walked.
        std::vector<BoardPiece*> pieces;
        for (const Handle<BoardPiece>& piece : TheBoard().AllPieces)
            if (piece) pieces.push_back(piece.Get());
        for (BoardPiece* piece : pieces) piece->Remove();
        Frames(1);
    }
    // Handles whose piece is gone are skipped. The tag tells apart pieces in the same lock state,
    // such as the bubbles marked RV.
    int CountLocked(LockState state, const std::string& tag) {
        return static_cast<int>(std::count_if(
            TheBoard().AllPieces.begin(), TheBoard().AllPieces.end(), [&](const Handle<BoardPiece>& piece) {
                return piece && piece->LockState == state && piece->Tag == tag;
            }));
    }
};

TEST_F(MergeBoardTest, AMergeWebsItsFourNeighboursButNoDiagonal) {
    // Lays a ring of eight blocked pieces around (3, 4) and leaves the middle empty, since
    // CheckNearPieces is given a tile and needs no piece on it.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) Put(MergeType::BoxItem, 1, 3 + dx, 4 + dy, LockState::Blocked);
    Merge().CheckNearPieces(Tile(3, 4));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (!dx && !dy) continue;
            // A neighbour in the same row or column has one offset of 0 and turns to Web. So (3,
            // 5) changes, while (4, 5), with both offsets at 1, stays Blocked.
            const LockState expected = dx == 0 || dy == 0 ? LockState::Web : LockState::Blocked;
            EXPECT_EQ(Tile(3 + dx, 4 + dy).BoardPiece->LockState, expected) << dx << "," << dy;
        }

    // In a corner, the neighbours outside the board are skipped.
    Put(MergeType::BoxItem, 1, 1, 0, LockState::Blocked);
    Merge().CheckNearPieces(Tile(0, 0));
    EXPECT_EQ(Tile(1, 0).BoardPiece->LockState, LockState::Web);
}

TEST_F(MergeBoardTest, TheBoardsMergeWebsCountsAndIsFeltAndHeard) {
    // Level 4 is the fifth level, as levels count from 0. The piece is placed ready-made and
    // passed to OnCreateUpgradedPiece as if a merge had just produced it.
    BoardPiece& merged = Put(MergeType::CoolerItem, 4, 3, 4);
    Put(MergeType::BoxItem, 1, 3, 5, LockState::Blocked);
    Put(MergeType::BoxItem, 1, 4, 5, LockState::Blocked);
    // Rules out a bubble, so that the coin is the outcome to expect.
    Merge().BubbleChance = 0;
    // Only the difference matters, as earlier steps may have played haptics already.
    const int hapticsBefore = dynamic_cast<LocalHaptics&>(GetServices().GetHaptics()).PlayCount();

    TheBoard().OnCreateUpgradedPiece(merged);
    EXPECT_EQ(Tile(3, 5).BoardPiece->LockState, LockState::Web);
    EXPECT_EQ(Tile(4, 5).BoardPiece->LockState, LockState::Blocked);
    EXPECT_EQ(std::count_if(TheBoard().AllPieces.begin(), TheBoard().AllPieces.end(),
                            [](const Handle<BoardPiece>& piece) {
                                return piece && piece->Data->Type == MergeType::Coins;
                            }),
              1)
        << "a merge into the fifth level without a bubble drops a coin";
    EXPECT_EQ(PersistentData::Data().MergeLevels[MergeType::CoolerItem].MaxLevelReached, 4);
    EXPECT_EQ(SoundController::Instance().LastEffect(), SoundClipName(SoundType::MergeSuccessful));
    const auto& haptics = dynamic_cast<LocalHaptics&>(GetServices().GetHaptics());
    EXPECT_EQ(haptics.PlayCount(), hapticsBefore + 1);
    EXPECT_EQ(haptics.LastPattern(), HapticPattern::SoftImpact);
    // The merge also has to start the wait for the idle hint.
    EXPECT_TRUE(Merge().InactivityRoutine.Running());
}

TEST_F(MergeBoardTest, ThePlayersBestGeneratorIsSoldOnlyBesideATwin) {
    BoardPiece& item = Put(MergeType::BoxItem, 2, 0, 0);
    BoardPiece& webbed = Put(MergeType::BoxItem, 2, 1, 0, LockState::Web);
    BoardPiece& coin = Put(MergeType::Coins, 0, 2, 0);
    BoardPiece& top = Put(MergeType::BoxGen, 5, 3, 0);
    // Taken from the catalogue, so the test follows the data if the limit is changed.
    const int minSell = item.Data->MinSellLevel;

    Reached(MergeType::BoxItem, minSell);
    EXPECT_TRUE(Merge().CanSell(item, item.Info()));
    EXPECT_FALSE(Merge().CanSell(webbed, webbed.Info()));
    EXPECT_FALSE(Merge().CanSell(coin, coin.Info()));
    // If the limit is 0, there is no lower level to try.
    if (minSell > 0) {
        Reached(MergeType::BoxItem, minSell - 1);
        EXPECT_FALSE(Merge().CanSell(item, item.Info()));
    }

    Reached(MergeType::BoxGen, 5);
    EXPECT_FALSE(Merge().CanSell(top, top.Info())) << "the only generator at the collection's top";
    // With two alike, either may go because the other remains, so both can be sold.
    BoardPiece& twin = Put(MergeType::BoxGen, 5, 4, 0);
    EXPECT_TRUE(Merge().CanSell(top, top.Info()));
    EXPECT_TRUE(Merge().CanSell(twin, twin.Info()));
    // The twin is still there, so this refusal comes from the collection level alone.
    Reached(MergeType::BoxGen, 4);
    EXPECT_FALSE(Merge().CanSell(top, top.Info())) << "one level past the collection";
}

TEST_F(MergeBoardTest, BubblesFollowOnlyMergesIntoTheFourthLevelAndUp) {
    BoardPiece& low = Put(MergeType::BoxItem, 2, 0, 0);
    BoardPiece& generator = Put(MergeType::BoxGen, 4, 1, 0);
    BoardPiece& coins = Put(MergeType::Coins, 3, 2, 0);
    Put(MergeType::BoxItem, 3, 3, 0, LockState::Web);
    BoardPiece& high = Put(MergeType::BoxItem, 3, 4, 0);
    // The delay is cleared before each question, so that an earlier bubble cannot be the cause of
    // a refusal.
    for (BoardPiece* piece : {&low, &generator, &coins}) {
        Merge().NextBubbleTime = 0;
        EXPECT_FALSE(Merge().ShouldSpawnBubble(*piece->MyTile));
    }
    Merge().NextBubbleTime = 0;
    EXPECT_FALSE(Merge().ShouldSpawnBubble(Tile(3, 0))) << "a webbed piece";

    // Of many rolls about 40 % give a bubble, and of those about 35 % are rewarded ones.
    int bubbles = 0, rewarded = 0;
    const int rolls = 400;
    for (int roll = 0; roll < rolls; ++roll) {
        Merge().NextBubbleTime = 0;
        // Forgets earlier rewarded bubbles, which might otherwise keep this roll from giving one.
        PersistentData::Data().RVBubbleTimestamp.clear();
        if (!Merge().ShouldSpawnBubble(*high.MyTile)) continue;
        ++bubbles;
        rewarded += CountLocked(LockState::Bubble, "RV");
        // Bubbles are removed after each hit, so the count above finds at most this roll's bubble
        // and the board does not fill up over 400 rolls.
        for (const Handle<BoardPiece>& piece : std::vector<Handle<BoardPiece>>(TheBoard().AllPieces))
            if (piece && piece->LockState == LockState::Bubble) piece->Remove();
        Frames(1);
    }
    // Expects 160 of 400 and accepts 128 to 192. The standard deviation is about 10, so chance
    // alone rarely leaves the band.
    EXPECT_NEAR(bubbles, rolls * 0.4, rolls * 0.08);
    // Measured against the bubbles actually seen: with 160 of them, 56 rewarded ones are expected,
    // give or take about 19.
    EXPECT_NEAR(rewarded, bubbles * 0.35, bubbles * 0.12);

    // Within the delay after a bubble, no second one, however lucky the rolls.
    int within = 0;
    Merge().NextBubbleTime = 0;
    Merge().BubbleChance = 1;
    // The first roll succeeds and sets the next allowed time. The other 39 must then fail,
    // although the chance is 1.
    for (int roll = 0; roll < 40; ++roll) within += Merge().ShouldSpawnBubble(*high.MyTile) ? 1 : 0;
    EXPECT_EQ(within, 1);
}

TEST_F(MergeBoardTest, AFullBoardGetsNeitherBubbleNorCoin) {
    // Spawns directly because Put would wait 30 frames for every tile. One wait after the loop
    // serves them all.
    for (int x = 0; x < TheBoard().Width; ++x)
        for (int y = 0; y < TheBoard().Height; ++y)
            TheBoard().SpawnPiece(MergeType::CleanerItem, 5, LockState::None, Tile(x, y), nullptr, -1, "",
                                  false);
    Frames(30);
    ASSERT_NE(Tile(3, 3).BoardPiece.Get(), nullptr);
    // No delay and a certain chance leave the missing room as the reason for the refusal.
    Merge().NextBubbleTime = 0;
    Merge().BubbleChance = 1;
    EXPECT_FALSE(Merge().ShouldSpawnBubble(Tile(3, 3)));
    EXPECT_FALSE(Merge().ShouldSpawnCoin(Tile(3, 3)));
    Clear();
    BoardPiece& fifth = Put(MergeType::CleanerItem, 4, 3, 3);
    BoardPiece& fourth = Put(MergeType::CleanerItem, 3, 5, 5);
    EXPECT_TRUE(Merge().ShouldSpawnCoin(*fifth.MyTile));
    EXPECT_FALSE(Merge().ShouldSpawnCoin(*fourth.MyTile));
}

TEST_F(MergeBoardTest, TheIdleHintPairsOnlyFreeEqualPiecesThatCanStillMerge) {
    // The hint waits while the home is shown.
    SceneController::Instance().SetScene(GameScenes::Board);
    // Gives the change of scene time to finish before pieces are placed.
    Frames(90);
    // Each of the pairs up to the next check is equal in kind and level but fails for one reason:
    // top level reached, wanted by a task, hidden, busy or blocked. For the hidden and busy pairs,
    // a single unfit piece is enough to rule out both.
    Put(MergeType::BoxItem, 10, 0, 0);
    Put(MergeType::BoxItem, 10, 1, 0);
    BoardPiece& wantedA = Put(MergeType::PresentItem, 1, 2, 0);
    BoardPiece& wantedB = Put(MergeType::PresentItem, 1, 3, 0);
    wantedA.TaskItemCheck->SetActive(true);
    wantedB.TaskItemCheck->SetActive(true);
    BoardPiece& hidden = Put(MergeType::CoolerItem, 2, 4, 0);
    Put(MergeType::CoolerItem, 2, 5, 0);
    hidden.HidePiece();
    BoardPiece& busy = Put(MergeType::CleanerItem, 0, 0, 1);
    Put(MergeType::CleanerItem, 0, 1, 1);
    busy.SetBusy(true);
    Put(MergeType::FitnessItem, 1, 2, 1, LockState::Blocked);
    Put(MergeType::FitnessItem, 1, 3, 1, LockState::Blocked);
    EXPECT_TRUE(Merge().FindHintPair().empty());

    // A free piece and a webbed one of its kind and level make the pair.
    BoardPiece& free = Put(MergeType::StrollerItem, 3, 4, 1);
    BoardPiece& webbed = Put(MergeType::StrollerItem, 3, 5, 1, LockState::Web);
    const std::vector<BoardPiece*> pair = Merge().FindHintPair();
    ASSERT_EQ(pair.size(), 2u);
    // The free piece comes first, as it is the one the player can move onto the webbed one.
    EXPECT_EQ(pair[0], &free);
    EXPECT_EQ(pair[1], &webbed);

    // Three seconds after the last change, the pair bounces.
    Merge().InactivityCheck();
    // At 60 frames a second this is about 3.3 seconds, just past the wait of three.
    Frames(200);
    ASSERT_EQ(Merge().InactivityPieces.size(), 2u);
    EXPECT_TRUE(Merge().pieceBounce1.IsActive());
    // A further call stands for a new move by the player: it ends the bounce and forgets the pair
    // at once, with no frame in between.
    Merge().InactivityCheck();
    EXPECT_TRUE(Merge().InactivityPieces.empty());
    EXPECT_FALSE(Merge().pieceBounce1.IsActive());
}

}  // namespace
}  // namespace nest
