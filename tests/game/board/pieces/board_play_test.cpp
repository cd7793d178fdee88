// The board as a player meets it: the start layout, taps and drags through the real hit-testing,
// merges and their events, pushing aside, pending sales, bubbles, collecting, drops on the storage
// and on a feeding request, the effects, and a restart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/chests/treasure_piece.h"
#include "board/feeding/gen_item_refill.h"
#include "board/generators/generator_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "board/pieces/object_click_drag.h"
#include "board/storage/storage_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/json.h"
#include "engine/platform/input.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "events/controller/events_controller.h"
#include "events/saves/event_save.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/scenes/build_indices.h"
#include "foundation/scenes/scene_controller.h"
#include "tools/drive/driver.h"

namespace nest {
namespace {

// Plays the whole game through the driver's text commands, with a data folder of its own for each
// test. Calling Start again within a test acts as a restart: only what was saved in the folder
// carries over, and pointers to pieces of the earlier run must not be used any more.
class BoardPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/nest-board-XXXXXX";
        dir_ = mkdtemp(pattern);
        Start();
    }
    void TearDown() override {
        // The game goes before its folder does, so nothing is still using the files when they are
        // deleted.
        driver_.reset();
        std::filesystem::remove_all(dir_);
    }
    /// Starts the game and opens the board.
    void Start() {
        // Assigning the new driver alone would build it while the old one still lived, with two
        // games on one data folder. The reset ends the old game first.
        driver_.reset();
        driver_ = std::make_unique<Driver>(Driver::Options{.dataDir = dir_, .tutorials = false});
        // Waits in steps of half a second, at most 20 seconds in all, and stops as soon as a board
        // is registered.
        for (int i = 0; i < 40 && !Board::Registered(); ++i) Run("wait 0.5");
        ASSERT_NE(Board::Registered(), nullptr);
        Run("tap ToBoardButton");
        Run("wait 1.5");
    }
    // A command that is refused fails the test, with the command and the full reply in the
    // message. The reply is returned for callers that read from it, as Shows does.
    JsonValue Run(const std::string& line) {
        JsonValue reply = driver_->Execute(line);
        EXPECT_TRUE(*reply.Find("ok")->GetBool()) << line << ": " << reply.Dump();
        return reply;
    }
    Board& GetBoard() { return Board::Instance(); }
    BoardPiece* At(int x, int y) { return GetBoard().PieceAt(x, y); }
    glm::vec2 TilePoint(int x, int y) {
        std::string error;
        auto point = driver_->Locate("tile:" + std::to_string(x) + "," + std::to_string(y), &error);
        EXPECT_TRUE(point) << error;
        // A tile that can't be found has already failed the check above. The zero point lets the
        // test run on without reading an empty optional.
        return point.value_or(glm::vec2(0));
    }
    /// Presses at a tile, moves by `offset` pixels over a few frames and lets go.
    void PressMoveRelease(int x, int y, glm::vec2 offset) {
        Input& input = driver_->GetApp().GetInput();
        const glm::vec2 from = TilePoint(x, y);
        input.Push({PointerEvent::Type::Down, 0, from});
        Run("wait 0.02");
        // Four equal steps with a wait after each: an offset of -24 passes through -6, -12 and
        // -18. The release comes at the full offset, so the greatest distance from the press is
        // exactly the offset.
        for (int i = 1; i <= 4; ++i) {
            input.Push({PointerEvent::Type::Move, 0, from + offset * (static_cast<float>(i) / 4)});
            Run("wait 0.02");
        }
        input.Push({PointerEvent::Type::Up, 0, from + offset});
        Run("wait 0.5");
    }
    // Expects a free tile. Spawning on a taken one puts the piece elsewhere, as other tests here
    // use on purpose, and this would then return the piece that was there before. The wait gives
    // the new piece time to settle.
    BoardPiece& Put(MergeType type, int level, int x, int y) {
        GetBoard().SpawnPiece(type, level, LockState::None, *GetBoard().GetTile(x, y), nullptr, 0, "", false);
        Run("wait 1");
        EXPECT_NE(At(x, y), nullptr);
        return *At(x, y);
    }
    // Compares whole texts, so a label that merely contains the words does not count.
    bool Shows(const std::string& text) {
        const JsonValue look = Run("look");
        for (const JsonValue& shown : look.Find("texts")->Items())
            if (shown.GetString() && *shown.GetString() == text) return true;
        return false;
    }
    /// The copies of one effect in the effects pool, and how many of them are playing.
    std::pair<int, int> EffectCopies(const std::string& tag) {
        int copies = 0, playing = 0;
        // Sleeping and playing copies alike stay children of the pool. The number of children is
        // therefore the pool's size, and the active ones are those in use.
        for (Object* copy : SceneController::Instance().ObjectPool->GetObject().Children()) {
            if (copy->Name() != tag) continue;
            ++copies;
            if (copy->ActiveSelf()) ++playing;
        }
        return {copies, playing};
    }
    // Looks for the same record object, not an equal one. A copy with the same kind and place
    // counts as not saved.
    static bool Saved(const std::shared_ptr<SavePieceData>& record) {
        const auto& saves = PersistentData::Data().SavePieceData;
        return std::find(saves.begin(), saves.end(), record) != saves.end();
    }

    std::filesystem::path dir_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(BoardPlayTest, StartLayoutFillsTheBoardWithARecordEach) {
    Board& board = GetBoard();
    ASSERT_NE(At(3, 4), nullptr);
    EXPECT_EQ(At(3, 4)->Tag, "tutorial_merge_object_a");
    EXPECT_EQ(At(3, 5)->LockState, LockState::Web);
    EXPECT_EQ(At(1, 5)->LockState, LockState::Blocked);
    EXPECT_EQ(At(4, 8)->LockState, LockState::Progress);
    for (const Handle<BoardPiece>& piece : board.AllPieces) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(Saved(piece->MySaveData));
        // Row goes with x and Column with y: the piece at (3, 4) has Row 3 and Column 4.
        EXPECT_EQ(piece->MySaveData->Position.x, piece->MyTile->Row);
        EXPECT_EQ(piece->MySaveData->Position.y, piece->MyTile->Column);
    }
    // Sprite A where x + y is even.
    EXPECT_EQ(board.GetTile(0, 0)->Renderer->sprite.name, board.TileASprite);
    EXPECT_EQ(board.GetTile(1, 0)->Renderer->sprite.name, board.TileBSprite);
    EXPECT_TRUE(Run("look").Find("errors")->Items().empty());
}

TEST_F(BoardPlayTest, TwentyFourPixelsIsATapAndTwentyFiveADrag) {
    BoardPiece* piece = At(0, 2);
    ASSERT_NE(piece, nullptr);
    int taps = 0, drags = 0;
    // Declared after the counters, so it is destroyed before them. The callbacks hold references
    // to both.
    const Lifetime listener;
    piece->ClickDrag->OnClicked.Add(listener, [&] { ++taps; });
    piece->ClickDrag->OnDragStart.Add(listener, [&] { ++drags; });
    // Towards the frame, where no other tile is in reach: both end on the piece's own tile.
    PressMoveRelease(0, 2, {-24, 0});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(drags, 0);
    PressMoveRelease(0, 2, {-25, 0});
    // A drag must not count as a tap as well, so this stays at 1 while the drags go up.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(drags, 1);
    // Let go over its own tile, the piece stays there and is the selected one.
    EXPECT_EQ(At(0, 2), piece);
    EXPECT_TRUE(GetBoard().IAmSelected(GetBoard().GetTile(0, 2)));
    // A real drag to an empty tile moves it there, and its record follows.
    Run("drag tile:0,2 tile:0,1");
    Run("wait 0.5");
    EXPECT_EQ(At(0, 1), piece);
    EXPECT_EQ(At(0, 2), nullptr);
    // The record is changed along with the tile. Otherwise a restart would put the piece back at
    // (0, 2).
    EXPECT_EQ(piece->MySaveData->Position.x, 0);
    EXPECT_EQ(piece->MySaveData->Position.y, 1);
}

TEST_F(BoardPlayTest, MergeRaisesItsEventsInOrderAndSavesOnlyTheMergedPiece) {
    // Past the first task lists, where the daily missions count merges rather than clear them.
    PersistentData::Data().CurrentTaskListId = 3;
    Board& board = GetBoard();
    BoardPiece* dragged = At(3, 3);
    BoardPiece* target = At(3, 4);
    // Both records are held here before the merge. They stay alive when the pieces let go of them,
    // so their absence from the save can be checked afterwards.
    const auto draggedRecord = dragged->MySaveData;
    const auto targetRecord = target->MySaveData;
    std::vector<std::string> events;
    // Starting values that the checks below reject, so a callback that never runs fails the test.
    int mergedLevel = -1;
    bool draggedStillTracked = true;
    const Lifetime listener;
    board.OnRemovePiece.Add(listener, [&](BoardPiece& p) {
        events.push_back(&p == target ? "remove target" : "remove dragged");
    });
    board.OnAddPiece.Add(listener, [&](BoardPiece&) { events.push_back("add"); });
    board.OnCreateUpgradedPiece.Add(listener, [&](BoardPiece& p) {
        events.push_back("created");
        mergedLevel = p.Level;
    });
    board.OnMergePiece.Add(listener, [&](BoardPiece& p) {
        events.push_back("merged");
        // The dragged piece is whole until here: its kind and raised level, and not reused.
        EXPECT_EQ(&p, dragged);
        EXPECT_EQ(p.Level, 1);
        ASSERT_NE(p.Data, nullptr);
        EXPECT_EQ(p.Data->Type, MergeType::CoolerGen);
        // By now the board's list must no longer hold the dragged piece, although listeners can
        // still read its data. Whoever counts the board in this event does not count it.
        draggedStillTracked = std::any_of(board.AllPieces.begin(), board.AllPieces.end(),
                                          [&](const Handle<BoardPiece>& h) { return h.Get() == &p; });
    });

    Run("drag tile:3,3 tile:3,4");
    // From the drop until the merge ends, both pieces are busy.
    EXPECT_TRUE(dragged->IsBusy());
    EXPECT_TRUE(target->IsBusy());
    Run("wait 0.5");

    // Both old pieces leave before the new one is added, the target first. On "created" the
    // upgraded piece has already been added, and "merged" comes last with the dragged piece as its
    // argument.
    const std::vector<std::string> expected{"remove target", "remove dragged", "add", "created", "merged"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(mergedLevel, 1);
    EXPECT_FALSE(draggedStillTracked);
    // Looked up by tile, because the merged piece is a new arrival on the board and the old
    // pointers say nothing about it.
    BoardPiece* merged = At(3, 4);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Level, 1);
    EXPECT_EQ(merged->LockState, LockState::None);
    EXPECT_FALSE(merged->IsBusy());
    EXPECT_EQ(At(3, 3), nullptr);
    // Neither old record may stay in the save, or a restart would bring back pieces that were
    // already merged.
    EXPECT_FALSE(Saved(draggedRecord));
    EXPECT_FALSE(Saved(targetRecord));
    ASSERT_TRUE(Saved(merged->MySaveData));
    EXPECT_EQ(merged->MySaveData->Level, 1);
    EXPECT_EQ(merged->MySaveData->Position.x, 3);
    EXPECT_EQ(merged->MySaveData->Position.y, 4);
    EXPECT_EQ(PersistentData::Data()._mergeItems, 1);
}

TEST_F(BoardPlayTest, AWebbedEqualPieceIsMergedOntoAndAnUnequalOneIsPushedAside) {
    // (3, 5) is a webbed level-2 cooler generator; make one at (2, 4) to drop on it.
    Board& board = GetBoard();
    // The same kind and level as the webbed piece, since only equal pieces merge.
    board.SpawnPiece(MergeType::CoolerGen, 2, LockState::None, *board.GetTile(2, 4), nullptr, 0, "", false);
    Run("wait 1");
    ASSERT_NE(At(2, 4), nullptr);
    Run("drag tile:2,4 tile:3,5");
    Run("wait 0.5");
    ASSERT_NE(At(3, 5), nullptr);
    // 2 + 1 = 3, and the web is gone: the result is an ordinary piece, although the target could
    // not be moved before.
    EXPECT_EQ(At(3, 5)->Level, 3);
    EXPECT_EQ(At(3, 5)->LockState, LockState::None);

    // An ordinary unequal piece makes room: dropped on, it moves to the free tile first in the ring.
    BoardPiece* box = At(0, 2);
    BoardPiece* present = At(6, 2);
    Run("drag tile:0,2 tile:6,2");
    Run("wait 0.5");
    // The dropped piece takes the tile it was dropped on, and the one that was there has to move.
    EXPECT_EQ(At(6, 2), box);
    ASSERT_NE(present->MyTile.Get(), nullptr);
    EXPECT_EQ(present->MyTile->Row, 6);
    EXPECT_EQ(present->MyTile->Column, 3);  // straight above
    EXPECT_EQ(present->MySaveData->Position.y, 3);
}

TEST_F(BoardPlayTest, AHiddenPieceLeavesTheSaveAtOnceAndComesBackWithShow) {
    BoardPiece* piece = At(6, 2);
    // Taken before hiding. ShowPiece has to put back this same record, as Saved compares objects
    // and not contents.
    const auto record = piece->MySaveData;
    piece->HidePiece();
    EXPECT_TRUE(piece->IsHidden());
    // Checked without a wait in between: a game that ends right after the hiding must already find
    // the piece gone from the save.
    EXPECT_FALSE(Saved(record));
    Run("wait 0.5");
    piece->ShowPiece();
    EXPECT_TRUE(Saved(record));
    EXPECT_FALSE(piece->IsHidden());

    // Hidden when the game ends: the sale stands after the restart.
    piece->HidePiece();
    Run("wait 0.5");
    Start();
    EXPECT_EQ(At(6, 2), nullptr);
}

TEST_F(BoardPlayTest, ARemovedBubblesTimerSparesThePieceThatReusesItsObject) {
    Board& board = GetBoard();
    board.SpawnPiece(MergeType::BoxItem, 1, LockState::Bubble, *board.GetTile(2, 1), nullptr, 0, "", false);
    Run("wait 1");
    BoardPiece* bubble = At(2, 1);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->LockState, LockState::Bubble);
    // The object is noted while the bubble is alive. After Remove the piece itself may not be
    // read, but the address still tells when its object is used again.
    Object* object = &bubble->GetObject();
    const Handle<BoardPiece> old(bubble);
    bubble->Remove();
    EXPECT_FALSE(old);  // handles to a piece end with its life

    // Spawn ordinary pieces until one takes the bubble's old object.
    BoardPiece* reused = nullptr;
    for (int i = 0; i < 60 && !reused; ++i) {
        board.SpawnPiece(MergeType::BoxItem, 0, LockState::None, *board.GetTile(2, 1), nullptr, 0, "", false);
        for (const Handle<BoardPiece>& h : board.AllPieces)
            if (h && &h->GetObject() == object) reused = h.Get();
        // On a full board further spawns can't help the search, so it ends here and the check
        // below reports the failure.
        if (board.IsBoardFull(nullptr)) break;
    }
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->LockState, LockState::None);
    // The reused object must not bring along the bubble's timer.
    EXPECT_EQ(reused->TimeTracker, nullptr);
    Run("wait 130");  // past any bubble's life
    // A timer left over from the bubble would have ended within the wait and taken this piece off
    // the board.
    EXPECT_TRUE(std::any_of(board.AllPieces.begin(), board.AllPieces.end(),
                            [&](const Handle<BoardPiece>& h) { return h.Get() == reused; }));
}

TEST_F(BoardPlayTest, ABubblePopsIntoACoinUnlessItIsOpened) {
    Board& board = GetBoard();
    board.SpawnPiece(MergeType::BoxItem, 1, LockState::Bubble, *board.GetTile(2, 1), nullptr, 0, "", false);
    // Two equal bubbles of which one is opened. Any difference after the wait comes from the
    // opening alone.
    board.SpawnPiece(MergeType::BoxItem, 1, LockState::Bubble, *board.GetTile(4, 1), nullptr, 0, "", false);
    Run("wait 1");
    BoardPiece* opened = At(4, 1);
    // The timer is stopped before the bubble is opened, so it can't end on a piece that is already
    // free.
    opened->StopBubbleTimer();
    opened->OpenBubble();
    EXPECT_EQ(opened->LockState, LockState::None);
    // An opened piece keeps no end time in its record, so a restart has no bubble time to resume.
    EXPECT_TRUE(opened->MySaveData->TimeStamp.empty());
    Run("wait 125");
    ASSERT_NE(At(2, 1), nullptr);
    EXPECT_EQ(At(2, 1)->Data->Type, MergeType::Coins);
    EXPECT_EQ(At(4, 1), opened);
    EXPECT_EQ(opened->Data->Type, MergeType::BoxItem);
}

TEST_F(BoardPlayTest, LoadSendsStackedStoredAndOutsideRecordsAway) {
    // Adds records straight to the save data without touching the board, so they take effect only
    // when the game is started again.
    auto add = [](MergeType type, int x, int y, LockState lock) {
        auto record = std::make_shared<SavePieceData>();
        record->Type = type;
        record->Position = {x, y};
        record->Locked = lock;
        SaveManager::AddPieceSaveData(record, false);
        return record;
    };
    const auto reward = add(MergeType::BoxItem, 2, 0, LockState::Reward);
    // x = 7 is off the board. The record is not locked as a reward, yet it has to end up among the
    // rewards and not be lost.
    const auto outside = add(MergeType::BoxItem, 7, 0, LockState::None);
    const auto stored = add(MergeType::PresentItem, 2, 1, LockState::Storage);
    // The same kind as the stored one but without the lock. It shows that the lock keeps a record
    // off the board, not the kind.
    const auto shown = add(MergeType::PresentItem, 4, 1, LockState::None);
    // Written to disk now, because the next start reads only what is in the folder.
    PersistentData::Save(false, true);
    Start();
    EXPECT_EQ(At(2, 0), nullptr);
    EXPECT_EQ(At(2, 1), nullptr);
    ASSERT_NE(At(4, 1), nullptr);
    EXPECT_EQ(At(4, 1)->Data->Type, MergeType::PresentItem);
    const auto& rewards = RewardController::Instance().Rewards;
    const auto& storage = StorageController::Instance().InStorage;
    // Compares kind and x, because after the restart the records are new objects and the pointers
    // from before can't match.
    const auto holds = [](const auto& list, MergeType type, int x) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& r) { return r->Type == type && r->Position.x == x; });
    };
    EXPECT_TRUE(holds(rewards, MergeType::BoxItem, 2));
    EXPECT_TRUE(holds(rewards, MergeType::BoxItem, 7));
    EXPECT_TRUE(holds(storage, MergeType::PresentItem, 2));
}

TEST_F(BoardPlayTest, ACollectedCoinPaysOnceAlsoWhenTheGameEndsBeforeItLands) {
    Put(MergeType::Coins, 2, 2, 1);
    Run("tap tile:2,1");
    Run("tap tile:2,1");
    EXPECT_EQ(At(2, 1), nullptr);
    // The piece leaves its tile at once and the money comes later. A restart in between is the
    // case where it could be lost or paid twice.
    EXPECT_EQ(CurrencyManager::Currency(), 0) << "paid when the last icon lands";
    Start();  // the icons were still flying
    Run("wait 2");
    // A level 2 coin is worth 8. The interrupted flight is paid out in full after the restart.
    EXPECT_EQ(CurrencyManager::Currency(), 8);
    EXPECT_EQ(At(2, 1), nullptr);

    // A flight that lands pays there, and a restart pays nothing more.
    Put(MergeType::Coins, 0, 2, 1);
    Run("tap tile:2,1");
    Run("tap tile:2,1");
    Run("wait 3");
    // 8 + 1: a level 0 coin adds 1 when its flight lands.
    EXPECT_EQ(CurrencyManager::Currency(), 9);
    Start();
    Run("wait 2");
    // A flight that has landed is no longer owed, so starting again must not pay it a second time.
    EXPECT_EQ(CurrencyManager::Currency(), 9);
}

TEST_F(BoardPlayTest, ADropOnTheStorageStoresThePieceUnlessItIsTheUnlockingChestOrStorageIsFull) {
    StorageController& storage = StorageController::Instance();
    // Counts a record only if it is in the storage list, carries the storage lock and is still in
    // the save. A stored piece keeps its record there, and the lock tells the next load to keep it
    // off the board.
    const auto stored = [&](MergeType type) {
        return std::count_if(storage.InStorage.begin(), storage.InStorage.end(), [&](const auto& record) {
            return record->Type == type && record->Locked == LockState::Storage && Saved(record);
        });
    };
    ASSERT_TRUE(storage.HasRoom());

    // The chest that is unlocking stays, even with room to spare.
    auto& chest = dynamic_cast<TreasurePiece&>(Put(MergeType::TreasureWoodenChest, 0, 2, 1));
    MergePieceController::Instance().SetTreasureUnlock(&chest);
    Run("drag tile:2,1 StorageButton");
    // The message is looked for shortly after the drop, and the tile only half a second later,
    // when the chest has had time to return.
    Run("wait 0.1");
    EXPECT_TRUE(Shows("WAIT"));
    Run("wait 0.5");
    EXPECT_EQ(At(2, 1), &chest);
    EXPECT_EQ(stored(MergeType::TreasureWoodenChest), 0);

    // A drag, and a flick let go one frame after it moved.
    Run("drag tile:0,2 StorageButton");
    Run("wait 0.5");
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(stored(MergeType::BoxItem), 1);
    Input& input = driver_->GetApp().GetInput();
    std::string error;
    // Found before the press, so that press, move and release follow each other with only the
    // short waits between them.
    const glm::vec2 button = driver_->Locate("StorageButton", &error).value_or(glm::vec2(0));
    input.Push({PointerEvent::Type::Down, 0, TilePoint(6, 2)});
    Run("wait 0.02");
    input.Push({PointerEvent::Type::Move, 0, button});
    Run("wait 0.02");
    input.Push({PointerEvent::Type::Up, 0, button});
    Run("wait 0.5");
    EXPECT_EQ(At(6, 2), nullptr);
    EXPECT_EQ(stored(MergeType::PresentItem), 1);

    // Full: the piece goes back to its tile.
    for (int x = 0; storage.HasRoom() && x < GetBoard().Width; ++x)
        if (!At(x, 1)) storage.AddToStorage(Put(MergeType::BoxItem, 3, x, 1));
    // The rest means something only with a full storage, so the test stops here otherwise.
    ASSERT_FALSE(storage.HasRoom());
    BoardPiece* generator = At(4, 4);
    Run("drag tile:4,4 StorageButton");
    Run("wait 0.1");
    EXPECT_TRUE(Shows(Strings::Get("FULL")));
    Run("wait 0.5");
    EXPECT_EQ(At(4, 4), generator);
    EXPECT_EQ(stored(MergeType::CoolerGen), 0);
}

TEST_F(BoardPlayTest, APieceDroppedOnAFeedingRequestIsSpentOnlyWhenItIsTheOneAskedFor) {
    EventsController::SetCurrentEvent(GameEvents::Flip);
    // Asks for a level 2 box item. It is set before the generator is put on the board, so the
    // request is there when the generator appears.
    EventsController::EventSaveData().RefillSave = {MergeType::BoxItem, 2, 0};
    const PieceData* kind = MergePieceController::Instance().GetPieceData(MergeType::TokenGen);
    ASSERT_NE(kind, nullptr);
    // Finds the first level that is a generator, because the levels beneath it are ordinary pieces
    // that make no requests.
    int level = 0;
    while (level < static_cast<int>(kind->Info.size()) && !kind->Info[level].IsGenerator) ++level;
    auto& generator = dynamic_cast<GeneratorPiece&>(Put(MergeType::TokenGen, level, 2, 1));
    ASSERT_TRUE(generator.GenItemRefill);
    // The right kind but one level too low, so a request that compared only the kind would accept
    // it.
    BoardPiece& wrong = Put(MergeType::BoxItem, 1, 1, 1);
    BoardPiece& food = Put(MergeType::BoxItem, 2, 2, 0);
    const auto foodRecord = food.MySaveData;
    // Counts the whole board, the start layout included. A piece that was merely pushed to another
    // tile would leave the count unchanged, while a spent one lowers it by one.
    const auto boxes = [&] {
        return std::count_if(GetBoard().AllPieces.begin(), GetBoard().AllPieces.end(), [](const auto& piece) {
            return piece && piece->Data->Type == MergeType::BoxItem && piece->Level == 2;
        });
    };
    const auto before = boxes();

    Run("drag tile:1,1 tile:2,1");
    Run("wait 0.5");
    EXPECT_EQ(At(1, 1), &wrong) << "not what it asks for: back to its tile";
    // A refused piece leaves the request open.
    EXPECT_TRUE(generator.GenItemRefill->Display->ActiveSelf());

    Run("drag tile:2,0 tile:2,1");
    Run("wait 0.5");
    EXPECT_EQ(At(2, 0), nullptr);
    EXPECT_FALSE(Saved(foodRecord));
    // The generator is still the same object on the same tile.
    EXPECT_EQ(At(2, 1), &generator) << "fed, not pushed aside or merged";
    EXPECT_EQ(boxes(), before - 1);
}

TEST_F(BoardPlayTest, MergeAndSpawnEffectsAreTakenFromTheirPoolsWhichNeverGrow) {
    // The second number is how many copies are playing, which is zero before anything has merged.
    const auto [mergeCopies, idle] = EffectCopies("MergeParticle");
    ASSERT_GT(mergeCopies, 0);
    EXPECT_EQ(idle, 0);
    Run("drag tile:3,3 tile:3,4");
    Run("wait 0.3");
    // One merge wakes one copy, and the total stays the same: the copy came from the pool and was
    // not made for the merge.
    EXPECT_EQ(EffectCopies("MergeParticle"), std::make_pair(mergeCopies, 1));
    Run("wait 2");
    EXPECT_EQ(EffectCopies("MergeParticle").second, 0) << "a finished burst goes back to sleep";

    // More landings at once than copies: the oldest copies are taken again and play afresh.
    const int glowCopies = EffectCopies("SpawnGlow").first;
    Board& board = GetBoard();
    // Two landings more than there are copies. With 5 copies there would be 7 landings, and the
    // last two take over copies already in use. All spawns name one tile, and the board finds room
    // for those that can't have it.
    for (int i = 0; i < glowCopies + 2; ++i)
        board.SpawnPiece(MergeType::BoxItem, 0, LockState::None, *board.GetTile(1, 0), nullptr, 0, "", true);
    Run("wait 0.7");
    // Every copy is in use and the total has not grown.
    EXPECT_EQ(EffectCopies("SpawnGlow"), std::make_pair(glowCopies, glowCopies));
    for (Object* copy : SceneController::Instance().ObjectPool->GetObject().Children()) {
        if (copy->Name() != "SpawnGlow") continue;
        std::vector<ParticleSystem*> systems;
        copy->GetComponentsInChildren(systems);
        // An active copy is not enough. At least one of its particle systems must have live
        // particles, which a copy taken again but not restarted would lack.
        EXPECT_TRUE(
            std::any_of(systems.begin(), systems.end(), [](auto* p) { return p->ParticleCount() > 0; }));
    }
}

}  // namespace
}  // namespace nest
