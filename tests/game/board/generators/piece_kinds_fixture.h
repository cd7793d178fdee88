#pragma once

#include <memory>
#include <string>

#include "app/scenes/main_scene.h"
#include "app_test.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/records/task_save_data.h"
#include "foundation/scenes/build_indices.h"
#include "online/clock/network_time.h"
#include "tools/drive/tutorials_done.h"

namespace nest::testing {

/// The main scene with an empty board (a save that has tasks and no pieces), and pieces put on it
/// by hand.
class PieceKindsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartGame(true);
    }
    /// Loads the main scene; a first start gives the save a task so that the board starts empty.
    void StartGame(bool firstStart) {
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
        CountTutorialsDone(PersistentData::Data(), nullptr);
        if (firstStart) PersistentData::Data().TaskSaves.push_back(std::make_shared<TaskSaveData>());
        LoadScene(kMainScene, BuildMainScene);
        Frames(2);
    }
    /// Ends the game and starts it again on the same data folder.
    void RestartGame() {
        Restart();
        StartGame(false);
    }
    Board& TheBoard() { return Board::Instance(); }
    BackgroundTile& Tile(int x, int y) { return *TheBoard().GetTile(x, y); }
    template <class T = BoardPiece>
    T& Put(MergeType type, int level, int x, int y, LockState lock = LockState::None,
           const std::string& tag = "") {
        TheBoard().SpawnPiece(type, level, lock, Tile(x, y), nullptr, -1, tag, false);
        Frames(45);  // the flight to the tile
        BoardPiece* piece = Tile(x, y).BoardPiece.Get();
        EXPECT_NE(piece, nullptr);
        T* kind = dynamic_cast<T*>(piece);
        EXPECT_NE(kind, nullptr) << "kind " << static_cast<int>(type) << " level " << level;
        return *kind;
    }
    /// The first level of `type` that the catalogue makes a generator.
    static int GeneratorLevel(MergeType type) {
        const PieceData* data = MergePieceController::Instance().GetPieceData(type);
        for (std::size_t level = 0; data && level < data->Info.size(); ++level)
            if (data->Info[level].IsGenerator) return static_cast<int>(level);
        ADD_FAILURE() << "no generator level of kind " << static_cast<int>(type);
        return 0;
    }
    /// Fills every free tile but `keepFree` with level-0 boxes.
    void FillBoard(int keepFree = 0) {
        int free = 0;
        for (int y = TheBoard().Height - 1; y >= 0; --y)
            for (int x = TheBoard().Width - 1; x >= 0; --x)
                if (!Tile(x, y).HasPiece()) ++free;
        for (int y = 0; y < TheBoard().Height; ++y)
            for (int x = 0; x < TheBoard().Width; ++x)
                if (!Tile(x, y).HasPiece() && free-- > keepFree)
                    TheBoard().SpawnPiece(MergeType::BoxItem, 0, LockState::None, Tile(x, y), nullptr, -1, "",
                                          false);
        Frames(45);
    }
    int CountOnBoard(MergeType type, int level) {
        int count = 0;
        for (const Handle<BoardPiece>& piece : TheBoard().AllPieces)
            if (piece && piece->Data && piece->Data->Type == type && piece->Level == level) ++count;
        return count;
    }
    static SavePieceData& Record(BoardPiece& piece) { return *piece.GetSavePieceData(); }
    /// A time stamp `seconds` from now (negative: in the past).
    static std::string In(double seconds) { return NetworkTime::Now().AddSeconds(seconds).ToString(); }
    /// Taps the piece twice: a first tap selects it, the second acts.
    void TapTwice(BoardPiece& piece) {
        piece.OnClick();
        Frames(1);
        piece.OnClick();
        Frames(1);
    }
};

}  // namespace nest::testing
