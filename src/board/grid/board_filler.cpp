/*
 * Fills the board in one of two ways, both placing pieces through Board::SpawnPiece.
 * FirstTimeSetup passes no record, so a new one is made for each piece, while LoadBoard passes the
 * saved record along and sends some records elsewhere.
 */
#include "board/grid/board_filler.h"

#include "board/grid/board.h"
#include "board/storage/storage_controller.h"
#include "economy/rewards/reward_controller.h"
#include "engine/data/log.h"
#include "foundation/records/save_piece_data.h"

namespace nest {

void BoardFiller::FirstTimeSetup() {
    LogInfo("New Board");
    Board& board = Board::Instance();
    for (const BoardFillData& fill : StartBoard.Data) {
        BackgroundTile* tile = board.GetTile(fill.Position.x, fill.Position.y);
        // Layout entries outside the board are skipped.
        if (!tile) continue;
        board.SpawnPiece(fill.Item, fill.Level, fill.Locked, *tile, nullptr, fill.LevelToUnlock, fill.Tag,
                         false);
    }
}

void BoardFiller::LoadBoard(const std::vector<std::shared_ptr<SavePieceData>>& save) {
    LogInfo("Load Board");
    Board& board = Board::Instance();
    // Spawning adds no records, but the stack and the storage keep theirs: walk a copy.
    const std::vector<std::shared_ptr<SavePieceData>> records = save;
    for (const std::shared_ptr<SavePieceData>& record : records) {
        if (!record) continue;
        const Vector2Int p = record->Position;
        // The position is tested before the Storage state, so a stored record reaches the storage
        // only if its position lies inside the board; otherwise it goes to the reward stack.
        if (record->Locked == LockState::Reward ||
            !board.IsInBoard(static_cast<float>(p.x), static_cast<float>(p.y))) {
            RewardController::Instance().LoadReward(record);
        } else if (record->Locked == LockState::Storage) {
            StorageController::Instance().LoadToStorage(record);
        } else if (BackgroundTile* tile = board.GetTile(p.x, p.y)) {
            board.SpawnPiece(record->Type, record->Level, record->Locked, *tile, record, -1, record->Tag,
                             false);
        }
    }
}

}  // namespace nest
