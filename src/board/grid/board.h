#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "board/grid/merge_pool_types.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "foundation/framework/singleton.h"
#include "foundation/records/lock_state.h"
#include "foundation/records/merge_type.h"

namespace nest {

class BackgroundTile;
class BoardFiller;
class BoardPiece;
class GeneratorPiece;
class LockedVisualHandler;
class MergeObjectPool;
class Object;
class TileSearch;
class Transform;
struct PieceData;
struct SavePieceData;

/// The merge board in play: its grid of tiles, the pieces standing on it, the selection, the making
/// of every new piece, and the events through which the rest of the game follows the board.
class Board : public Singleton<Board> {
public:
    using OnSelectedDelegate = Event<BackgroundTile* /*selected, null when cleared*/>;
    using OnAddPieceDelegate = Event<BoardPiece&>;
    using OnRemovePieceDelegate = Event<BoardPiece&>;
    using OnSpawnPieceDelegate = Event<BoardPiece&>;
    using OnSpawnFromGeneratorDelegate = Event<MergeType, int /*level*/>;
    using OnCreateUpgradedPieceDelegate = Event<BoardPiece& /*the merged piece*/>;
    using OnMergePieceDelegate = Event<BoardPiece& /*the dragged piece, at the merged level*/>;
    using OnSpawnLockedPieceDelegate = Event<LockedVisualHandler&>;
    using OnEmptyGeneratorTappedDelegate = Event<GeneratorPiece&>;
    using GeneratorIsEmpty = Event<GeneratorPiece&>;
    using OnEmptyGeneratorSpedUpDelegate = Event<GeneratorPiece&>;
    using OnPieceClickDisabledDelegate = Event<BoardPiece&>;
    using OnPieceDragDisabledDelegate = Event<BoardPiece&>;
    using OnPieceClickEnabledDelegate = Event<BoardPiece&>;
    using OnPieceDragEnabledDelegate = Event<BoardPiece&>;

    OnSelectedDelegate OnSelected;
    OnAddPieceDelegate OnAddPiece;
    OnRemovePieceDelegate OnRemovePiece;
    OnSpawnPieceDelegate OnSpawnPiece;
    OnSpawnFromGeneratorDelegate OnSpawnFromGenerator;
    OnCreateUpgradedPieceDelegate OnCreateUpgradedPiece;
    OnMergePieceDelegate OnMergePiece;
    OnSpawnLockedPieceDelegate onSpawnLockedPiece;
    OnEmptyGeneratorTappedDelegate OnEmptyGeneratorTapped;
    GeneratorIsEmpty OnGeneratorIsEmpty;
    OnEmptyGeneratorSpedUpDelegate OnEmptyGeneratorSpedUp;
    OnPieceClickDisabledDelegate OnPieceClickDisabled;
    OnPieceDragDisabledDelegate OnPieceDragDisabled;
    OnPieceClickEnabledDelegate OnPieceClickEnabled;
    OnPieceDragEnabledDelegate OnPieceDragEnabled;

    // Set by the scene's builder before the board wakes.
    int Width = 7;
    int Height = 9;
    /// Built once per tile; carries a `BackgroundTile`, a sprite renderer and the tile's collider.
    Template TileTemplate;
    std::string TileASprite;
    std::string TileBSprite;
    Handle<nest::TileSearch> TileSearch;
    Handle<nest::BoardFiller> BoardFiller;
    Handle<nest::MergeObjectPool> MergeObjectPool;
    Handle<Object> Selector;
    Handle<Object> MergeGlow;
    Handle<Object> SpecialGlow;

    /// The grid, indexed [x][y]; built at start.
    std::vector<std::vector<Handle<BackgroundTile>>> AllTiles;
    /// Every piece standing on the board, in order of arrival.
    std::vector<Handle<BoardPiece>> AllPieces;
    std::vector<Handle<GeneratorPiece>> AllGenerators;
    Handle<BackgroundTile> CurrentSelected;

    /// Creates the tiles, then fills the board.
    void Setup();
    /// Fills the board from the save or, for a new game, from the start layout.
    virtual void PopulateBoard();
    /// A new player's first fill.
    void FirstTimeLaunch();

    std::pair<float, float> GetSize() const { return {float(Width), float(Height)}; }
    /// True when at least `Width` × `Height` pieces stand on the board (flying ones count). When full
    /// and `source` is given, "BOARD_FULL" pops up there.
    bool IsBoardFull(Transform* source);
    /// Does nothing for null; otherwise selects `newTile` (again, if it already was) and raises
    /// `OnSelected`.
    void SelectBoardTile(BackgroundTile* newTile, bool showSelector);
    void ClearCurrentSelected();
    bool IAmSelected(const BackgroundTile* tile) const;
    /// Makes a piece near `spawnTile`: on it when it is free, else on the nearest free tile; nothing
    /// when there is none. With no `saveData` a new record is made and saved.
    void SpawnPiece(MergeType type, int level, LockState locked, BackgroundTile& spawnTile,
                    std::shared_ptr<SavePieceData> saveData, int levelToUnlock, const std::string& tag,
                    bool showEffect);
    /// The end of a merge: makes the merged piece on `tile` from the dragged `oldPiece`, whose level
    /// has already been raised, then raises `OnCreateUpgradedPiece` and `OnMergePiece`.
    void SpawnUpgradePiece(BoardPiece& oldPiece, BackgroundTile& tile);
    LockedVisualHandler* SpawnLockedVisuals(BackgroundTile& tile);
    void AddPiece(BoardPiece& piece);
    void RemovePiece(BoardPiece& piece);
    std::shared_ptr<SavePieceData> SaveNewTile(BoardPiece& piece, const BackgroundTile& tile);
    BackgroundTile* FindAvailableTile(int x, int y);
    BackgroundTile* FindSurroundingTile(int x, int y);
    /// The tile at [x][y]; null outside the board.
    BackgroundTile* GetTile(int x, int y) const;
    const PieceData* GetPieceData(MergeType type) const;
    bool IsInBoard(float x, float y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
    void ReturnToPool(MergePoolTypes type, Object& obj, bool SetParent);
    /// The first piece with this tag; throws `std::out_of_range` when there is none.
    BoardPiece& FindPieceByTag(const std::string& tag) const;
    void DisablePieceInput(BoardPiece& piece, bool disableClick, bool disableDrag);
    void EnablePieceInput(BoardPiece& piece, bool enableClick, bool enableDrag);
    void EnablePieceInput(BoardPiece& piece) { EnablePieceInput(piece, true, true); }
    void DisableAllPieces(const std::vector<BoardPiece*>* excludeList);
    void EnableAllPieces(const std::vector<BoardPiece*>* excludeList);
    /// A zero position leaves the glow where it is.
    void ToggleMergeGlow(bool toggle, glm::vec3 position);
    void ToggleSpecialGlow(bool toggle, glm::vec3 position);
    void AddRemoveGeneratorToAll(GeneratorPiece& piece, bool add);
    int GetGenCount(MergeType type, int level) const;
    static std::string CreateId();
    /// The piece standing on tile (x, y); null when none or outside.
    BoardPiece* PieceAt(int x, int y) const;

protected:
    void Start() override;
};

}  // namespace nest
