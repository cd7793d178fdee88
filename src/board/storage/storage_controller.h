#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "economy/wallets/cost.h"
#include "engine/core/handle.h"
#include "foundation/framework/singleton.h"
#include "foundation/records/merge_type.h"

namespace nest {

class BoardPiece;
class Camera;
class Object;
class RectTransform;
struct SavePieceData;

/// The row of slots off the board where the player parks pieces. Stored records stay in the main
/// save's piece list with the lock state `Storage`, so storage survives a restart.
class StorageController : public Singleton<StorageController> {
public:
    /// The most slots a player can own.
    static constexpr int kMaxSlots = 16;

    /// The stored records in storing order; shared with the main save's piece list.
    std::vector<std::shared_ptr<SavePieceData>> InStorage;
    /// Where storage messages show: the storage button on the board screen.
    Handle<RectTransform> PieceSpawnPos;
    /// `SlotCost[n]` is the price of the slot bought while the player owns n.
    std::vector<Cost> SlotCost;
    /// Slots owned; follows `PlayerData.StorageSpace`.
    int MaxStorage = 0;
    /// The drop target in the board's world, kept under the storage button as `BoardCamera` sees it.
    Handle<Object> DropTarget;
    Handle<nest::Camera> BoardCamera;

    /// Reads the slot prices.
    StorageController();

    bool HasRoom() const;
    /// Stores a board piece: takes it off the board and keeps its record in the save, locked `Storage`.
    void AddToStorage(BoardPiece& piece);
    /// Appends a record while the board loads.
    void LoadToStorage(std::shared_ptr<SavePieceData> data);
    /// Record number `id`; null when there is none.
    std::shared_ptr<SavePieceData> GetStoragePiece(int id) const;
    /// The price of the next slot when `spaces` are owned; free beyond the table.
    Cost GetCost(int spaces) const;
    /// Takes a record out onto the board, near the tile [3, 4].
    void AddToBoardFromStorage(std::shared_ptr<SavePieceData> data);
    /// Removes every stored record of `type` from storage and from the save.
    void DeleteTypeFromStorage(MergeType type);
    /// The first stored record of `type` at `level`; null when there is none.
    std::shared_ptr<SavePieceData> GetItemInStorage(MergeType type, int level) const;
    /// The canvas point where storage messages show (the storage button's centre).
    glm::vec3 GetSpawnPos() const;
    /// One more slot; takes no payment itself.
    void PurchaseNewSlot();

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace nest
