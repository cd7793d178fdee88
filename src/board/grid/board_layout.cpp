/*
 * Assembles the board's objects from the main start layout. BuildBoard is the entry point: it
 * creates the components, links them through handles, adds the frame, markers and clouds, and fits
 * the camera. Tiles, pieces and lock pictures are only described here, by build functions wrapped
 * in templates for the board and its pools. The builders share AddSprite for child pictures and
 * finish with SetLayerDeep, and BoardLayerMask combines the two layers involved so that the home
 * camera can leave them out.
 */
#include "board/grid/board_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/boosters/booster_piece.h"
#include "board/boosters/booster_piece_layout.h"
#include "board/chests/treasure_piece.h"
#include "board/chests/treasure_piece_layout.h"
#include "board/generators/generator_piece.h"
#include "board/generators/generator_piece_layout.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/grid/board_camera.h"
#include "board/grid/board_filler.h"
#include "board/grid/merge_object_pool.h"
#include "board/grid/start_board.h"
#include "board/grid/tile_search.h"
#include "board/pieces/board_piece.h"
#include "board/pieces/locked_visual_handler.h"
#include "board/pieces/merge_piece.h"
#include "board/pieces/object_click_drag.h"
#include "board/pieces/progress_cloud_cover.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace nest {

namespace {

/// The frame's width around the tiles, world units.
constexpr float kFrameBorder = 0.25f;
/// A piece's picture nearly fills its tile.
constexpr float kIconSide = 0.9f;
/// Tile colliders are small flat squares, so that the drop search (which reaches about 0.46 units
/// into the board's plane) finds a tile from anywhere between tiles and a short drag can return.
constexpr float kTileColliderSide = 0.4f;
/// A piece's hit area stands out towards the camera, in front of its tile's.
constexpr glm::vec3 kPieceColliderSize{0.92f, 0.92f, 0.5f};

// One row of the pool table: a kind of pooled object and the size its pool is given.
struct PoolSize {
    MergePoolTypes type;
    int size;
};
constexpr PoolSize kPoolSizes[] = {
    {MergePoolTypes::Piece, 40},   {MergePoolTypes::Generator, 8}, {MergePoolTypes::Locked, 30},
    {MergePoolTypes::Treasure, 4}, {MergePoolTypes::Booster, 4},
};

int Layer(const char* name) {
    return App::Current().GetPhysics().NameToLayer(name);
}

// Reaches only the children that exist at the time of the call, so builders run it after adding
// their last child.
void SetLayerDeep(Object& object, int layer) {
    object.layer = layer;
    for (Object* child : object.Children()) SetLayerDeep(*child, layer);
}

/// Every drawing below `object` moves to `sortingLayer`, keeping its order within it.
void SetSortingLayerDeep(Object& object, int sortingLayer) {
    std::vector<SpriteRenderer*> renderers;
    object.GetComponentsInChildren(renderers, true);
    for (SpriteRenderer* renderer : renderers) renderer->sortingLayer = sortingLayer;
}

// Adds a child object with a sprite and returns its renderer; callers reach the child through
// GetObject(). The layer is not set here, so a later SetLayerDeep has to do that.
SpriteRenderer& AddSprite(Object& parent, const char* name, const std::string& sprite, glm::vec2 size,
                          int sortingLayer, int sortingOrder, glm::vec3 localPosition = {0, 0, 0}) {
    Object& child = parent.CreateChild(name);
    child.GetTransform().localPosition = localPosition;
    auto& renderer = child.AddComponent<SpriteRenderer>();
    renderer.sprite = App::Current().GetAssets().GetSprite(sprite);
    renderer.size = size;
    renderer.sortingLayer = sortingLayer;
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

// Sets no sprite: the names of the two tile pictures are given to the board separately, in
// BuildBoard.
void BuildTile(Object& root) {
    root.layer = Layer(kMergeLayer);
    auto& renderer = root.AddComponent<SpriteRenderer>();
    renderer.size = {1.0f, 1.0f};
    renderer.sortingLayer = kTileSortingLayer;
    auto& tile = root.AddComponent<BackgroundTile>();
    tile.Renderer = renderer;
    // Where four tiles meet, 0.5 from each centre both ways, the nearest collider corner is 0.3
    // away on each axis, about 0.42 in all. That is still within the drop search's reach of 0.46.
    root.AddComponent<BoxCollider>().size = {kTileColliderSide, kTileColliderSide, 0.0f};
}

// Builds a pooled piece of one kind. The switch chooses the component, and everything after it is
// common to all kinds: picture, shadow, check marks, collider and dragging.
void BuildPiece(Object& root, MergePoolTypes type) {
    BoardPiece* piece = nullptr;
    switch (type) {
        case MergePoolTypes::Generator:
            piece = &AddGeneratorPiece(root);
            break;
        case MergePoolTypes::Treasure:
            piece = &AddTreasurePiece(root);
            break;
        case MergePoolTypes::Booster:
            piece = &AddBoosterPiece(root);
            break;
        default:
            piece = &root.AddComponent<MergePiece>();
            break;
    }
    // Records which pool the piece belongs to, using the same type that chose its component.
    piece->PoolType = type;
    // The kind's own parts draw over the picture unless they ask for more.
    SetSortingLayerDeep(root, kPieceSortingLayer);
    SpriteRenderer& icon =
        AddSprite(root, "Icon", "board/shadow", {kIconSide, kIconSide}, kPieceSortingLayer, kShadowOrder + 1);
    // The icon is created after the kind's own parts, so it is moved in front of them among the
    // children. This lets parts with the same sorting order draw over it.
    icon.GetObject().SetSiblingIndex(0);
    SpriteRenderer& shadow = AddSprite(root, "Shadow", "board/shadow", {0.78f, 0.26f}, kPieceSortingLayer,
                                       kShadowOrder, {0, -0.38f, 0});
    SpriteRenderer& task = AddSprite(root, "TaskCheck", "board/task_check", {0.34f, 0.34f},
                                     kPieceSortingLayer, kOverlayOrder, {0.32f, -0.3f, 0});
    SpriteRenderer& feed = AddSprite(root, "FeedCheck", "board/feed_check", {0.34f, 0.34f},
                                     kPieceSortingLayer, kOverlayOrder, {-0.32f, -0.3f, 0});
    // Both check marks start hidden; the piece receives their objects below so that they can be
    // switched on later.
    task.GetObject().SetActive(false);
    feed.GetObject().SetActive(false);
    auto& collider = root.AddComponent<BoxCollider>();
    collider.size = kPieceColliderSize;
    auto& clickDrag = root.AddComponent<ObjectClickDrag>();
    clickDrag.Renderer = icon;
    piece->ItemIcon = icon;
    piece->Shadow = shadow;
    piece->TaskItemCheck = task.GetObject();
    piece->TaskItemCheck_Yellow = feed.GetObject();
    piece->Collider = collider;
    piece->ClickDrag = clickDrag;
    // Comes last so that it also covers the parts added by the kind's own builder.
    SetLayerDeep(root, Layer(kBoardLayer));
}

// Creates the web, lock and bubble pictures as separate children and hands them to the handler,
// all switched off at first.
void BuildLockedVisuals(Object& root) {
    auto& handler = root.AddComponent<LockedVisualHandler>();
    handler.WebIcon =
        AddSprite(root, "Web", "board/web", {1.0f, 1.0f}, kPieceSortingLayer, kOverlayOrder).GetObject();
    handler.LockedIcon =
        AddSprite(root, "Lock", "board/lock", {0.96f, 0.96f}, kPieceSortingLayer, kOverlayOrder).GetObject();
    SpriteRenderer& bubble =
        AddSprite(root, "Bubble", "board/bubble", {1.0f, 1.0f}, kPieceSortingLayer, kOverlayOrder);
    handler.BubbleIcon = bubble.GetObject();
    // A child of the bubble, so it appears and disappears with it and needs no switching off of
    // its own.
    handler.BubbleTempIcon = AddSprite(bubble.GetObject(), "Inside", "board/shadow", {0.62f, 0.62f},
                                       kPieceSortingLayer, kBubblePictureOrder);
    for (const Handle<Object>& icon : {handler.WebIcon, handler.LockedIcon, handler.BubbleIcon})
        icon->SetActive(false);
    SetLayerDeep(root, Layer(kBoardLayer));
}

/// The keycap pictures of a number's digits, side by side.
void AddNumber(Object& parent, int number, float digitSide) {
    const std::string digits = std::to_string(number);
    const float width = digitSide * static_cast<float>(digits.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Centres the row on the parent: for 12 with a side of 0.52 the width is 1.04 and the
        // digits sit at -0.26 and 0.26.
        const float x = -width / 2 + digitSide * (static_cast<float>(i) + 0.5f);
        // A Unicode keycap is the digit followed by FE0F and 20E3, so 5 (code 0x35) becomes
        // "emoji:0035-FE0F-20E3".
        AddSprite(parent, "Digit", fmt::format("emoji:{:04X}-FE0F-20E3", static_cast<int>(digits[i])),
                  {digitSide, digitSide}, kOverPieceSortingLayer, 3, {x, 0, 0});
    }
}

// Covers the bounding rectangle of the listed tiles with one cloud, so an L-shaped list is covered
// as a full rectangle. The list must hold at least one tile, because its first entry seeds the
// limits.
void BuildCloud(Object& board, const CloudFillData& data) {
    int minX = data.PiecesToUnlock.front().x, maxX = minX;
    int minY = data.PiecesToUnlock.front().y, maxY = minY;
    for (const Vector2Int& tile : data.PiecesToUnlock) {
        minX = std::min(minX, tile.x);
        maxX = std::max(maxX, tile.x);
        minY = std::min(minY, tile.y);
        maxY = std::max(maxY, tile.y);
    }
    // Both end tiles count: columns 2 to 4 give a width of 3, with the centre at 3.
    const glm::vec2 area{static_cast<float>(maxX - minX + 1), static_cast<float>(maxY - minY + 1)};
    Object& root = board.CreateChild("ProgressCloud");
    root.GetTransform().localPosition = {(minX + maxX) / 2.0f, (minY + maxY) / 2.0f, 0.5f};
    auto& cloud = root.AddComponent<ProgressCloudCover>();
    cloud.AgeToUnlock = data.AgeToUnlock;
    cloud.PiecesToUnlock = data.PiecesToUnlock;
    // The picture is drawn larger than the covered area, 3.3 × 2.5 for 3 × 2 tiles, while the
    // collider below keeps the exact area and so does not reach over neighbouring tiles.
    cloud.Renderer =
        AddSprite(root, "Cloud", "board/cloud", area + glm::vec2(0.3f, 0.5f), kOverPieceSortingLayer, 0);
    auto& collider = root.AddComponent<BoxCollider>();
    collider.size = {area.x, area.y, 0.5f};
    cloud.Collider = collider;
    Object& label = root.CreateChild("AgeLabel");
    label.GetTransform().localPosition = {0, 0.05f, 0};
    AddSprite(label, "Lock", "kit/lock", {0.62f, 0.62f}, kOverPieceSortingLayer, 1, {-0.42f, 0, 0});
    Object& text = label.CreateChild("AgeUnlockText");
    text.GetTransform().localPosition = {0.32f, 0, 0};
    AddNumber(text, data.AgeToUnlock, 0.52f);
    cloud.AgeUnlockText = text;
    Object& tap =
        AddSprite(root, "TapText", "kit/hand", {0.55f, 0.55f}, kOverPieceSortingLayer, 4, {0.55f, -0.5f, 0})
            .GetObject();
    tap.SetActive(false);
    cloud.TapText = tap;
    SetLayerDeep(root, Layer(kBoardLayer));
}

}  // namespace

// Gives pictures on the same atlas page the same sorting order, counting up from just above the
// shadow: page 0 gets kShadowOrder + 1. A texture that is not an atlas page gets the index after
// the last page.
int PieceIconOrder(const Sprite& sprite) {
    const auto& pages = App::Current().GetAssets().AtlasPages();
    const auto page = std::find(pages.begin(), pages.end(), sprite.texture);
    const int index = static_cast<int>(page - pages.begin());  // a picture of its own comes last
    // The limit keeps the result at or below kBubblePictureOrder - 1, so a piece's picture stays
    // under the one in the bubble. Pages past the limit share that last order.
    return kShadowOrder + 1 + std::min(index, kBubblePictureOrder - kShadowOrder - 2);
}

// Covers both layers because tiles are on kMergeLayer while pieces, markers and clouds are on
// kBoardLayer.
unsigned BoardLayerMask() {
    Physics& physics = App::Current().GetPhysics();
    return physics.Mask({kBoardLayer, kMergeLayer});
}

// The size comes from the start layout and is passed unchanged to the board, the frame and the
// camera fit, which have to agree. homeCamera may be null; boardCamera is required.
Board& BuildBoard(Scene& scene, Camera& boardCamera, Camera* homeCamera) {
    const StartBoard& start = StartBoard::Main();
    Object& root = scene.CreateObject("Board");
    root.layer = Layer(kBoardLayer);

    auto& pool = root.AddComponent<MergeObjectPool>();
    Object& pools = root.CreateChild("Pools");
    for (const PoolSize& entry : kPoolSizes) {
        MergeObjectPool::Pool p;
        p.Type = entry.type;
        p.Size = entry.size;
        p.Parent = pools;
        if (entry.type == MergePoolTypes::Locked)
            p.Template = Template("LockedVisuals", BuildLockedVisuals);
        else
            p.Template = Template("Piece", [type = entry.type](Object& piece) { BuildPiece(piece, type); });
        pool.Pools.push_back(std::move(p));
    }

    auto& search = root.AddComponent<TileSearch>();
    auto& filler = root.AddComponent<BoardFiller>();
    // The filler holds its own copy, so SetStartBoard can replace it without changing the main
    // layout.
    filler.StartBoard = start;

    auto& board = root.AddComponent<Board>();
    board.Width = start.Width;
    board.Height = start.Height;
    board.TileTemplate = Template("Tile", BuildTile);
    board.TileASprite = "board/tile_a";
    board.TileBSprite = "board/tile_b";
    board.TileSearch = search;
    board.BoardFiller = filler;
    board.MergeObjectPool = pool;
    // The search and the board refer to each other, so this link has to wait until the board
    // exists.
    search.Board = board;

    // Tile centres lie on whole numbers from 0, so the middle of 9 rows is 4.
    const glm::vec3 centre{(start.Width - 1) / 2.0f, (start.Height - 1) / 2.0f, 0.0f};
    SpriteRenderer& frame = AddSprite(root, "Frame", "board/frame",
                                      {start.Width + 2 * kFrameBorder, start.Height + 2 * kFrameBorder},
                                      kTileSortingLayer, -1, centre);
    frame.sprite = App::Current().GetAssets().GetSprite("board/frame", 512);
    Object& selector =
        AddSprite(root, "Selector", "board/selector", {1.08f, 1.08f}, kMarkerSortingLayer, 1).GetObject();
    Object& mergeGlow =
        AddSprite(root, "MergeGlow", "board/merge_glow", {1.3f, 1.3f}, kMarkerSortingLayer, 0).GetObject();
    Object& specialGlow =
        AddSprite(root, "SpecialGlow", "board/special_glow", {1.4f, 1.4f}, kMarkerSortingLayer, 0)
            .GetObject();
    for (Object* marker : {&selector, &mergeGlow, &specialGlow}) marker->SetActive(false);
    board.Selector = selector;
    board.MergeGlow = mergeGlow;
    board.SpecialGlow = specialGlow;

    for (const CloudFillData& cloud : start.Clouds) BuildCloud(root, cloud);
    // Overwrites the layer of everything already below the root, so an object that needs
    // kMergeLayer must be attached later to keep it.
    SetLayerDeep(root, Layer(kBoardLayer));

    auto& fit = boardCamera.GetObject().AddComponent<BoardCamera>();
    fit.Width = start.Width;
    fit.Height = start.Height;
    fit.FrameBorder = kFrameBorder;
    // Clears only the two board layers from the mask; whatever else the home camera draws stays as
    // it was.
    if (homeCamera) homeCamera->cullingMask &= ~BoardLayerMask();
    return board;
}

}  // namespace nest
