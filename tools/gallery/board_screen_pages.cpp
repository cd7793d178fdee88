/*
 * Shows the board screen in several staged states, running the real main scene instead of a
 * mock-up. Each builder hands BoardPage two functions: one puts pieces or save data in place, the
 * other selects a piece or opens a view. A BoardStage component switches to the board and runs
 * them at fixed frames, 90 and 140, so the second can rely on what the first has placed. They
 * share no variables, only tile coordinates, which must agree between the two.
 */
#include "tools/gallery/board_screen_pages.h"

#include <functional>

#include "app/scenes/main_scene.h"
#include "board/board_screen/ui_view_board.h"
#include "board/chests/treasure_piece.h"
#include "board/generators/generator_data.h"
#include "board/generators/generator_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/info_panel/item_info_panel.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge/piece_data.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "board/pieces/board_piece.h"
#include "board/storage/storage_controller.h"
#include "board/storage/ui_view_storage.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/scenes/scene_controller.h"
#include "online/clock/network_time.h"

namespace nest {

namespace {
/// Frames between the switch to the board and the staging, so that the board has settled.
constexpr int kStageFrame = 90;
/// Frames after the staging for the pieces' flights.
constexpr int kSelectFrame = kStageFrame + 50;

/// Switches to the board once the scene has started, then stages the page and selects.
class BoardStage : public Component {
public:
    // Either function may be empty; its frame then passes without effect.
    std::function<void()> stage;
    std::function<void()> select;

protected:
    void Start() override { SceneController::Instance().SetScene(GameScenes::Board); }
    void Update() override {
        ++frame_;
        // The counter rises before the test and is compared for equality, so each function runs
        // once, on the 90th and the 140th update.
        if (frame_ == kStageFrame && stage) stage();
        if (frame_ == kSelectFrame && select) select();
    }

private:
    int frame_ = 0;
};

Board& TheBoard() {
    return Board::Instance();
}

// Null when the board has no such tile, so callers test the result. A dynamic_cast of null is null
// too, which lets one check cover both a missing piece and one of another kind.
BoardPiece* At(int x, int y) {
    BackgroundTile* tile = TheBoard().GetTile(x, y);
    return tile ? tile->BoardPiece.Get() : nullptr;
}

// Leaves the board alone when the tile is missing or already holds a piece, so a page's piece
// appears only on a free tile. `level` counts from 0, like the index FirstGeneratorLevel returns.
void Spawn(MergeType type, int level, int x, int y, LockState lock = LockState::None) {
    if (BackgroundTile* tile = TheBoard().GetTile(x, y))
        if (!tile->HasPiece()) TheBoard().SpawnPiece(type, level, lock, *tile, nullptr, -1, "", false);
}

void SelectAt(int x, int y) {
    if (BackgroundTile* tile = TheBoard().GetTile(x, y)) TheBoard().SelectBoardTile(tile, true);
}

/// The main scene as the game builds it, on a new game's board, staged once the board shows.
void BoardPage(Scene& scene, std::function<void()> stage, std::function<void()> select) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    // The balances are set after the load and before the main scene is built, so the scene starts
    // with them.
    PersistentData::Data().Currency = 120;
    PersistentData::Data().Gems = 25;
    BuildMainScene(scene);
    auto& staging = scene.CreateObject("BoardStage").AddComponent<BoardStage>();
    staging.stage = std::move(stage);
    staging.select = std::move(select);
}

// Finds the lowest index in Info marked as a generator: if only entries 3 and up were marked, it
// would give 3. Unknown types and chains without a generator both give 0, so the result alone does
// not tell them apart.
int FirstGeneratorLevel(MergeType type) {
    const PieceData* data = MergePieceController::Instance().GetPieceData(type);
    for (int level = 0; data && level < static_cast<int>(data->Info.size()); ++level)
        if (data->Info[level].IsGenerator) return level;
    return 0;
}
}  // namespace

void BuildBoardScreenPage(Scene& scene) {
    BoardPage(
        scene,
        [] {
            PersistentData::Data().MergeLevels[MergeType::BoxItem].MaxLevelReached = 3;
            Spawn(MergeType::BoxItem, 2, 2, 3);
        },
        [] { SelectAt(2, 3); });
}

void BuildItemPanelGeneratorPage(Scene& scene) {
    BoardPage(
        scene, [] { Spawn(MergeType::BoxGen, FirstGeneratorLevel(MergeType::BoxGen), 2, 3); },
        [] {
            auto* generator = dynamic_cast<GeneratorPiece*>(At(2, 3));
            if (generator && generator->MySaveData) {
                // Puts the generator into its recharging state: no uses left and a time stamp 1200
                // seconds ahead, so 12:20 if the network clock reads 12:00.
                generator->MySaveData->Uses = 0;
                generator->MySaveData->TimeStamp = NetworkTime::Now().AddSeconds(20 * 60).ToString();
                generator->UnlockPiece(LockState::None);
            }
            // Selected last, so the generator already has its new state when the panel comes to
            // describe it.
            SelectAt(2, 3);
        });
}

void BuildItemPanelBubblePage(Scene& scene) {
    BoardPage(
        scene, [] { Spawn(MergeType::PresentItem, 1, 2, 3, LockState::Bubble); }, [] { SelectAt(2, 3); });
}

void BuildItemPanelChestPage(Scene& scene) {
    BoardPage(
        scene, [] { Spawn(MergeType::TreasureWoodenChest, 0, 2, 3, LockState::TimeLocked); },
        [] {
            // The unlocking is started before the selection, so the panel describes a chest whose
            // unlocking has begun.
            if (auto* chest = dynamic_cast<TreasurePiece*>(At(2, 3))) chest->StartUnlock();
            SelectAt(2, 3);
        });
}

void BuildItemPanelSoldPage(Scene& scene) {
    BoardPage(
        scene,
        [] {
            PersistentData::Data().MergeLevels[MergeType::BoxItem].MaxLevelReached = 3;
            Spawn(MergeType::BoxItem, 2, 2, 3);
        },
        [] {
            SelectAt(2, 3);
            ItemInfoPanel* panel = UIViewBoard::Instance()->GetItemInfoPanel();
            // The sale goes through the button's own click, after the selection has given the
            // panel a piece to sell.
            if (panel && panel->SellButton.button) panel->SellButton.button->OnClick();
        });
}

void BuildStoragePage(Scene& scene) {
    BoardPage(
        scene,
        [] {
            Spawn(MergeType::BoxItem, 3, 2, 3);
            Spawn(MergeType::TreasureWoodenChest, 1, 4, 3, LockState::TimeLocked);
        },
        [] {
            StorageController& storage = StorageController::Instance();
            // Both pieces are looked up before the loop stores the first, so moving one off the
            // board cannot affect finding the other.
            for (BoardPiece* piece : {At(2, 3), At(4, 3)})
                if (piece) storage.AddToStorage(*piece);
            UIViewStorage::Open();
        });
}

void BuildMergeInfoPage(Scene& scene) {
    // Nothing is spawned here: the first step only records the progress, 50 frames before the view
    // opens.
    BoardPage(
        scene, [] { PersistentData::Data().MergeLevels[MergeType::BoxItem].MaxLevelReached = 4; },
        [] {
            UIViewMergeInfo::DisplayMergeInfo(
                MergePieceController::Instance().GetPieceData(MergeType::BoxItem), 3);
        });
}

}  // namespace nest
