/*
 * Builds the grid of tiles, fills it from the save or with the first-time layout, and tracks the
 * pieces and generators in play. `Start` leads through `Setup` to `PopulateBoard`. A new piece
 * comes from the pool, gets its data and a save record, and is then placed and listed, with events
 * telling listeners about it. The lists hold handles that can outlive their pieces, so loops over
 * them check each handle before using it.
 */
#include "board/grid/board.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "board/board_screen/ui_view_board.h"
#include "board/generators/generator_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board_filler.h"
#include "board/grid/merge_object_pool.h"
#include "board/grid/tile_search.h"
#include "board/merge/merge_piece_controller.h"
#include "board/pieces/board_piece.h"
#include "board/pieces/locked_visual_handler.h"
#include "board/pieces/object_click_drag.h"
#include "economy/tasks/task_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/log.h"
#include "engine/data/random.h"
#include "engine/time/clock.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/save_piece_data.h"
#include "online/analytics/analytics.h"

namespace nest {

namespace {

// The order of the tests matters: a booster goes to its own pool whatever its level says, and a
// level marked both treasure and generator counts as treasure. A level outside `Info` falls
// through to the plain piece pool.
MergePoolTypes PoolFor(const PieceData& data, int level) {
    if (IsBooster(data.Type)) return MergePoolTypes::Booster;
    if (level >= 0 && level < static_cast<int>(data.Info.size())) {
        if (data.Info[level].IsTreasure) return MergePoolTypes::Treasure;
        if (data.Info[level].IsGenerator) return MergePoolTypes::Generator;
    }
    return MergePoolTypes::Piece;
}

// A null list contains nothing, so callers may pass null to mean that no piece is excluded.
bool Contains(const std::vector<BoardPiece*>* list, const BoardPiece* piece) {
    return list && std::find(list->begin(), list->end(), piece) != list->end();
}

}  // namespace

void Board::Start() {
    // The grid must have its full size before `Setup` stores tiles by index, and the lists are
    // emptied before the fill adds to them.
    AllTiles.assign(Width, std::vector<Handle<BackgroundTile>>(Height));
    AllPieces.clear();
    AllGenerators.clear();
    Setup();
    MergePieceController::Instance().Init();
    // Pieces made by the fill above keep their input as it is; every later one starts enabled.
    OnAddPiece.Add(*this, [this](BoardPiece& piece) { EnablePieceInput(piece); });
    Analytics::DDNA_LogEvent_gameopenbalance();
}

void Board::Setup() {
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < Height; ++y) {
            Object& copy = TileTemplate.Instantiate(GetObject());
            copy.SetName(fmt::format("({},{})", x, y));
            copy.GetTransform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
            auto* tile = copy.GetComponent<BackgroundTile>();
            // The template may come without a tile component, in which case one is added to the
            // copy.
            if (!tile) tile = &copy.AddComponent<BackgroundTile>();
            tile->Row = x;
            tile->Column = y;
            AllTiles[x][y] = *tile;
            // Gives a chequered pattern: (0,0) and (1,1) have even sums and get `TileASprite`,
            // while (0,1) has an odd sum and gets `TileBSprite`.
            tile->SetSprite((x + y) % 2 == 0 ? TileASprite : TileBSprite);
        }
    }
    PopulateBoard();
}

void Board::PopulateBoard() {
    PlayerData& save = PersistentData::Data();
    // A save without task records counts as a new game. The answer is kept before `AddTasks` runs,
    // so changes to the task records cannot alter the choice between first launch and loading
    // further down.
    const bool firstFill = save.TaskSaves.empty();
    TaskController& tasks = TaskController::Instance();
    if (firstFill) tasks.AddTasks(0);
    tasks.SetupTaskTracking();
    if (firstFill)
        FirstTimeLaunch();
    else if (BoardFiller)
        BoardFiller->LoadBoard(PersistentData::Data().SavePieceData);
    PersistentData::Save(false, false);
}

void Board::FirstTimeLaunch() {
    if (BoardFiller) BoardFiller->FirstTimeSetup();
    auto& counts = PersistentData::CumulativeCount();
    // One reading of the clock serves both times, so the level and the FTUE start at exactly the
    // same moment.
    const std::string now = App::Current().GetClock().LocalNow().ToString();
    PersistentData::SetCumulativeTime(counts.LevelStartTime, PersistentData::LEVEL_START_TIME, now);
    PersistentData::SetCumulativeTime(counts.FTUEStartTime, PersistentData::FTUE_START_TIME, now);
    Analytics::DDNA_LogEvent_ftueflow(0, "Started");
}

// Compares the number of tracked pieces with the number of cells instead of looking at the tiles:
// a 7 by 9 board is full at 63. The message appears only if `source` is given, so passing null
// makes this a silent test.
bool Board::IsBoardFull(Transform* source) {
    const bool full = static_cast<int>(AllPieces.size()) >= Width * Height;
    if (full && source) {
        if (UIViewBoard* view = UIViewBoard::Instance())
            view->ShowMessage(Strings::Get("BOARD_FULL"), source->Position(), true);
    }
    return full;
}

// A null tile leaves the selection as it was; use `ClearCurrentSelected` to drop it. With
// `showSelector` false the tile is still selected, only without the marker. Listeners are called
// last, when `CurrentSelected` already holds the new tile.
void Board::SelectBoardTile(BackgroundTile* newTile, bool showSelector) {
    if (!newTile) return;
    CurrentSelected = newTile;
    if (Selector) {
        Selector->SetActive(showSelector);
        const glm::vec3 p = newTile->GetTransform().Position();
        Selector->GetTransform().SetPosition({p.x, p.y, -1.0f});
    }
    OnSelected(newTile);
}

void Board::ClearCurrentSelected() {
    CurrentSelected.Reset();
    if (Selector) Selector->SetActive(false);
    // Listeners receive null here, so they must be ready for a call without a tile.
    OnSelected(nullptr);
}

// Passing null asks whether nothing is selected.
bool Board::IAmSelected(const BackgroundTile* tile) const {
    return CurrentSelected.Get() == tile;
}

// Puts a new piece on `spawnTile` or, if that is taken, on a free tile found from there. It gives
// up without a message when the type has no data, no tile is free or the pool yields no piece, so
// callers that need the piece must check for themselves.
void Board::SpawnPiece(MergeType type, int level, LockState locked, BackgroundTile& spawnTile,
                       std::shared_ptr<SavePieceData> saveData, int levelToUnlock, const std::string& tag,
                       bool showEffect) {
    const PieceData* data = GetPieceData(type);
    if (!data || data->Info.empty()) return;
    BackgroundTile* target =
        spawnTile.HasPiece() ? FindAvailableTile(spawnTile.Row, spawnTile.Column) : &spawnTile;
    if (!target || !MergeObjectPool) return;
    // The object appears at `spawnTile` even when `target` is another tile;
    // `SpawnPieceFromGenerator` is then given the tile it belongs on.
    Object* obj = MergeObjectPool->SpawnFromPool(PoolFor(*data, level), spawnTile.GetTransform().Position());
    BoardPiece* piece = obj ? obj->GetComponent<BoardPiece>() : nullptr;
    if (!piece) return;
    piece->BeginLife();
    piece->Data = data;
    // Levels index `Info` from 0: with 8 entries, a requested level of 9 becomes 7.
    piece->Level = std::clamp(level, 0, static_cast<int>(data->Info.size()) - 1);
    piece->LockState = locked;
    piece->Tag = tag;
    // `SaveNewTile` copies type, level, lock and tag from the piece, so those must be set first. A
    // record passed in by the caller is kept as it is, and no second one is added to the save.
    if (!saveData) saveData = SaveNewTile(*piece, *target);
    piece->MySaveData = saveData;
    if (levelToUnlock > 0) {
        saveData->LevelToUnlock = levelToUnlock;
        PersistentData::Save(false, false);
    }
    piece->SpawnPieceFromGenerator(*target, showEffect);
    // Listing comes after the data and save record are set, so `OnAddPiece` listeners can rely on
    // both. `OnSpawnPiece` follows once the piece is tracked.
    AddPiece(*piece);
    MergePieceController::Instance().InactivityCheck();
    OnSpawnPiece(*piece);
}

// Creates the piece that results from a merge and retires `oldPiece`. The new piece takes the
// level of `oldPiece` as it stands, adding nothing, and starts unlocked with a fresh save record.
// Even if no new piece can be made, the merge is announced and `oldPiece` goes back to the pool.
void Board::SpawnUpgradePiece(BoardPiece& oldPiece, BackgroundTile& tile) {
    const PieceData* data = oldPiece.Data;
    BoardPiece* piece = nullptr;
    if (data && MergeObjectPool) {
        // The level is clamped before the pool is picked, so pool and piece agree on it.
        const int level = std::clamp(oldPiece.Level, 0, static_cast<int>(data->Info.size()) - 1);
        if (Object* obj =
                MergeObjectPool->SpawnFromPool(PoolFor(*data, level), tile.GetTransform().Position()))
            piece = obj->GetComponent<BoardPiece>();
        if (piece) {
            piece->BeginLife();
            piece->Data = data;
            piece->Level = level;
            piece->LockState = LockState::None;
            piece->MySaveData = SaveNewTile(*piece, tile);
            AddPiece(*piece);
            piece->SpawnPieceFromUpgrade(tile);
            OnCreateUpgradedPiece(*piece);
        }
    }
    OnMergePiece(oldPiece);
    // Only now may the dragged piece be taken again: the merge's listeners have seen it whole.
    oldPiece.ReturnToPoolNow();
}

// The visuals are not a piece: they never enter `AllPieces` and so take no space in `IsBoardFull`.
// The result is null when the pool has none to give.
LockedVisualHandler* Board::SpawnLockedVisuals(BackgroundTile& tile) {
    if (!MergeObjectPool) return nullptr;
    Object* obj = MergeObjectPool->SpawnFromPool(MergePoolTypes::Locked, tile.GetTransform().Position());
    auto* handler = obj ? obj->GetComponent<LockedVisualHandler>() : nullptr;
    if (handler) onSpawnLockedPiece(*handler);
    return handler;
}

void Board::AddPiece(BoardPiece& piece) {
    // Dead handles are swept out on each add, which keeps them from piling up in the count that
    // `IsBoardFull` uses. A piece already listed is logged and ignored, without a second
    // `OnAddPiece`.
    std::erase_if(AllPieces, [](const Handle<BoardPiece>& h) { return !h; });
    if (std::any_of(AllPieces.begin(), AllPieces.end(), [&](const auto& h) { return h.Get() == &piece; })) {
        LogError("Trying to add already-tracked piece {}",
                 piece.Data ? MergeTypeName(piece.Data->Type) : "?");
        return;
    }
    AllPieces.emplace_back(piece);
    OnAddPiece(piece);
}

void Board::RemovePiece(BoardPiece& piece) {
    const auto found =
        std::find_if(AllPieces.begin(), AllPieces.end(), [&](const auto& h) { return h.Get() == &piece; });
    if (found == AllPieces.end()) {
        LogError("Trying to remove non-tracked piece {}", piece.Data ? MergeTypeName(piece.Data->Type) : "?");
        return;
    }
    // Erased before the event, so listeners see the list without the piece. The tile's handle and
    // the save record are not touched here.
    AllPieces.erase(found);
    OnRemovePiece(piece);
}

std::shared_ptr<SavePieceData> Board::SaveNewTile(BoardPiece& piece, const BackgroundTile& tile) {
    auto record = std::make_shared<SavePieceData>();
    record->Type = piece.Data ? piece.Data->Type : MergeType::None;
    record->Level = piece.Level;
    // Stored as (`Row`, `Column`), which is the order of the indices in `AllTiles`.
    record->Position = {tile.Row, tile.Column};
    record->Locked = piece.LockState;
    record->Tag = piece.Tag;
    SaveManager::AddPieceSaveData(record, true);
    return record;
}

// Null means no free tile or no search component; callers have to handle it.
BackgroundTile* Board::FindAvailableTile(int x, int y) {
    return TileSearch ? TileSearch->GetNextAvailableTile(x, y) : nullptr;
}

BackgroundTile* Board::FindSurroundingTile(int x, int y) {
    return TileSearch ? TileSearch->SurroundingTileCheck(x, y) : nullptr;
}

// The limits come from `AllTiles` itself, not `Width` and `Height`, so a call before `Start` has
// sized the grid returns null instead of reading past the end.
BackgroundTile* Board::GetTile(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(AllTiles.size())) return nullptr;
    const auto& column = AllTiles[x];
    if (y >= static_cast<int>(column.size())) return nullptr;
    return column[y].Get();
}

BoardPiece* Board::PieceAt(int x, int y) const {
    BackgroundTile* tile = GetTile(x, y);
    return tile ? tile->BoardPiece.Get() : nullptr;
}

const PieceData* Board::GetPieceData(MergeType type) const {
    return MergePieceController::Instance().GetPieceData(type);
}

void Board::ReturnToPool(MergePoolTypes type, Object& obj, bool SetParent) {
    if (!MergeObjectPool) return;
    obj.SetActive(false);
    if (SetParent) {
        const auto* pool = MergeObjectPool->GetType(type);
        // Uses the parent set for this pool type, or the pool's own object if there is none. With
        // `SetParent` false the object stays where it hangs in the scene.
        obj.SetParent(pool && pool->Parent ? pool->Parent.Get() : &MergeObjectPool->GetObject());
    }
    MergeObjectPool->ReAddToPool(type, obj);
}

// Throws when no live piece has the tag, so call it only where the piece must exist. If several
// share the tag, the one listed first is returned.
BoardPiece& Board::FindPieceByTag(const std::string& tag) const {
    for (const Handle<BoardPiece>& h : AllPieces)
        if (BoardPiece* piece = h.Get(); piece && piece->Tag == tag) return *piece;
    throw std::out_of_range("Couldn't find BoardPiece with tag " + tag + " on board");
}

void Board::DisablePieceInput(BoardPiece& piece, bool disableClick, bool disableDrag) {
    if (disableClick) {
        piece.DisableClick();
        OnPieceClickDisabled(piece);
    }
    if (disableDrag) {
        piece.DisableDrag();
        OnPieceDragDisabled(piece);
    }
}

void Board::EnablePieceInput(BoardPiece& piece, bool enableClick, bool enableDrag) {
    if (enableClick) {
        piece.EnableClick();
        OnPieceClickEnabled(piece);
    }
    if (enableDrag) {
        piece.EnableDrag();
        OnPieceDragEnabled(piece);
    }
}

void Board::DisableAllPieces(const std::vector<BoardPiece*>* excludeList) {
    // Works on a copy because enabling and disabling call listeners, which might add or remove
    // pieces and upset a loop over `AllPieces`. The handles also let pieces destroyed meanwhile be
    // skipped.
    const std::vector<Handle<BoardPiece>> pieces = AllPieces;
    for (const Handle<BoardPiece>& h : pieces) {
        if (BoardPiece* piece = h.Get()) {
            // Excluded pieces are not skipped but actively enabled, whatever their input state was
            // before.
            if (Contains(excludeList, piece))
                EnablePieceInput(*piece, true, true);
            else
                DisablePieceInput(*piece, true, true);
        }
    }
}

void Board::EnableAllPieces(const std::vector<BoardPiece*>* excludeList) {
    const std::vector<Handle<BoardPiece>> pieces = AllPieces;
    for (const Handle<BoardPiece>& h : pieces) {
        if (BoardPiece* piece = h.Get()) {
            // The mirror image of `DisableAllPieces`: excluded pieces end up disabled, even if
            // they were enabled before.
            if (Contains(excludeList, piece))
                DisablePieceInput(*piece, true, true);
            else
                EnablePieceInput(*piece, true, true);
        }
    }
}

void Board::ToggleMergeGlow(bool toggle, glm::vec3 position) {
    if (!MergeGlow) return;
    MergeGlow->SetActive(toggle);
    // A zero vector stands for no position given: the glow is switched but stays where it last
    // was.
    if (position != glm::vec3(0.0f)) MergeGlow->GetTransform().SetPosition(position);
}

void Board::ToggleSpecialGlow(bool toggle, glm::vec3 position) {
    if (!SpecialGlow) return;
    SpecialGlow->SetActive(toggle);
    if (position != glm::vec3(0.0f)) SpecialGlow->GetTransform().SetPosition(position);
}

// Adding is ignored unless the piece's current level is marked as a generator, and adding twice
// lists it once. Set `Data` and `Level` before calling. Removing a piece that is not listed does
// nothing.
void Board::AddRemoveGeneratorToAll(GeneratorPiece& piece, bool add) {
    std::erase_if(AllGenerators, [](const Handle<GeneratorPiece>& h) { return !h; });
    const auto found = std::find_if(AllGenerators.begin(), AllGenerators.end(),
                                    [&](const auto& h) { return h.Get() == &piece; });
    if (add) {
        if (found != AllGenerators.end() || !piece.Data) return;
        if (piece.Level < 0 || piece.Level >= static_cast<int>(piece.Data->Info.size())) return;
        if (!piece.Data->Info[piece.Level].IsGenerator) return;
        AllGenerators.emplace_back(piece);
    } else if (found != AllGenerators.end()) {
        AllGenerators.erase(found);
    }
}

int Board::GetGenCount(MergeType type, int level) const {
    int count = 0;
    // Only an exact match of type and level counts; dead handles are passed over, since this const
    // method cannot sweep them out.
    for (const Handle<GeneratorPiece>& h : AllGenerators)
        if (const GeneratorPiece* gen = h.Get();
            gen && gen->Data && gen->Data->Type == type && gen->Level == level)
            ++count;
    return count;
}

// `a` supplies the first three groups and `b` the last two. The fourth group keeps 14 random bits
// under 0x8000, so it runs from 8000 to bfff. Each call uses up two numbers of the app's shared
// random source.
std::string Board::CreateId() {
    Random& random = App::Current().GetRandom();
    const std::uint64_t a = random.Next();
    const std::uint64_t b = random.Next();
    // A version-4 identifier: its version and variant bits set, the rest random.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", static_cast<std::uint32_t>(a >> 32),
                       static_cast<std::uint32_t>((a >> 16) & 0xFFFF), static_cast<std::uint32_t>(a & 0xFFF),
                       static_cast<std::uint32_t>(0x8000 | ((b >> 48) & 0x3FFF)), b & 0xFFFFFFFFFFFFull);
}

}  // namespace nest
