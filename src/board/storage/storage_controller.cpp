/*
 * Moves pieces between the board and the player's storage, keeping `InStorage` and the save's
 * piece list in step. Both lists share the same records, so a stored piece is a saved record that
 * is also listed here. Storing removes the piece from the board and puts its record back into the
 * save; taking out drops it from `InStorage` and spawns a piece from it. Each frame the controller
 * also fits the world drop target to the storage button on the canvas.
 */
#include "board/storage/storage_controller.h"

#include <algorithm>
#include <cmath>

#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "board/storage/storage_data.h"
#include "board/storage/ui_view_storage.h"
#include "engine/core/object.h"
#include "engine/data/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/save_piece_data.h"

namespace nest {

namespace {
// Pieces leave storage onto this tile, or the nearest free one.
constexpr int kExitX = 3;
constexpr int kExitY = 4;

// Returns the live list by reference, so edits made through it are what the next save writes.
std::vector<std::shared_ptr<SavePieceData>>& MainPieces() {
    return PersistentData::Data().SavePieceData;
}
}  // namespace

StorageController::StorageController() : SlotCost(StorageData::Get().SlotCost) {}

void StorageController::Start() {
    MaxStorage = PersistentData::Data().StorageSpace;
}

// With 5 slots, 4 records leave room and 5 do not. AddToStorage does not ask this itself, so its
// caller has to.
bool StorageController::HasRoom() const {
    return static_cast<int>(InStorage.size()) < MaxStorage;
}

void StorageController::AddToStorage(BoardPiece& piece) {
    // Fetched before the piece is removed; this shared pointer keeps the record alive while the
    // board lets go of it.
    std::shared_ptr<SavePieceData> record = piece.GetSavePieceData();
    if (!record) {
        LogError("Piece Save Data Missing. Can't add to storage: {}",
                 piece.Data ? MergeTypeName(piece.Data->Type) : std::string("?"));
        piece.Remove();
        return;
    }
    record->Locked = LockState::Storage;
    InStorage.push_back(record);
    // Taking the piece off the board drops its record from the save; storage keeps it there.
    piece.Remove();
    auto& pieces = MainPieces();
    // The search keeps the record from being listed twice if the removal left it in place.
    if (std::find(pieces.begin(), pieces.end(), record) == pieces.end()) pieces.push_back(record);
    PersistentData::Save(false, false);
    if (MergePieceController* merge = MergePieceController::Registered()) merge->InactivityCheck();
    if (UIViewStorage* view = UIViewStorage::Instance()) view->OnAddedToStorage();
    SoundController::Instance().PlaySound(SoundType::InfoButtonTapped);
}

void StorageController::LoadToStorage(std::shared_ptr<SavePieceData> data) {
    if (data) InStorage.push_back(std::move(data));
}

// An id is a position in storing order, not a lasting key: once record 1 is taken out, the former
// record 2 answers to 1.
std::shared_ptr<SavePieceData> StorageController::GetStoragePiece(int id) const {
    if (id < 0 || id >= static_cast<int>(InStorage.size())) return nullptr;
    return InStorage[id];
}

Cost StorageController::GetCost(int spaces) const {
    if (spaces >= 0 && spaces < static_cast<int>(SlotCost.size())) return SlotCost[spaces];
    return Cost{0, 0};
}

void StorageController::AddToBoardFromStorage(std::shared_ptr<SavePieceData> data) {
    if (!data) return;
    // `data` is held by value, so the record outlives its removal here and can still be handed to
    // the spawned piece.
    std::erase(InStorage, data);
    Board& board = Board::Instance();
    if (BackgroundTile* exit = board.GetTile(kExitX, kExitY))
        board.SpawnPiece(data->Type, data->Level, LockState::Storage, *exit, data, -1, data->Tag, true);
    PersistentData::Save(false, false);
}

void StorageController::DeleteTypeFromStorage(MergeType type) {
    auto& pieces = MainPieces();
    std::erase_if(InStorage, [&](const std::shared_ptr<SavePieceData>& record) {
        if (record->Type != type) return false;
        // This edits the save's list while `InStorage` is being walked; they are separate vectors,
        // so the walk stays valid.
        std::erase(pieces, record);
        return true;
    });
    PersistentData::Save(false, false);
}

std::shared_ptr<SavePieceData> StorageController::GetItemInStorage(MergeType type, int level) const {
    for (const auto& record : InStorage)
        if (record->Type == type && record->Level == level) return record;
    return nullptr;
}

glm::vec3 StorageController::GetSpawnPos() const {
    return PieceSpawnPos ? glm::vec3(PieceSpawnPos->CanvasCenter(), 0) : glm::vec3{};
}

void StorageController::LateUpdate() {
    if (!DropTarget || !BoardCamera || !PieceSpawnPos) return;
    const Canvas* canvas = PieceSpawnPos->GetObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    glm::vec2 corners[4];
    // Corners 0 and 2 lie diagonally opposite, which is enough to give both the centre and the
    // size.
    PieceSpawnPos->CanvasCorners(corners);
    const Transform& camera = BoardCamera->GetTransform();
    // The board lies in the plane z = 0, in front of the camera.
    const float distance = std::abs(camera.Position().z);
    const glm::vec3 low = BoardCamera->ScreenToWorld(canvas->CanvasToScreen(corners[0]), distance);
    const glm::vec3 high = BoardCamera->ScreenToWorld(canvas->CanvasToScreen(corners[2]), distance);
    // With x running from 1 to 3, the target is centred at 2 and its box is 2 wide.
    DropTarget->GetTransform().SetPosition({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0});
    if (auto* box = DropTarget->GetComponent<BoxCollider>())
        box->size = {std::abs(high.x - low.x), std::abs(high.y - low.y), 0};
}

void StorageController::PurchaseNewSlot() {
    PlayerData& player = PersistentData::Data();
    // The saved count is raised first and `MaxStorage` copied from it; the view redrawn at the end
    // reads the saved count.
    ++player.StorageSpace;
    MaxStorage = player.StorageSpace;
    PersistentData::Save(false, false);
    if (UIViewStorage* view = UIViewStorage::Instance()) view->SetupStorage();
}

}  // namespace nest
