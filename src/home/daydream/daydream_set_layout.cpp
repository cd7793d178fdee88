/*
 * Builds the daydream set in code: a tilted camera, clouds, the frame, the board and three holders
 * of pieces, all lying flat around the origin. BuildDaydreamSet wires the parts into the
 * DaydreamSet handles, moves the whole tree to the set's own layer and leaves it inactive.
 * AddDaydreamEffectPools registers the bursts that the pieces and the puzzle spawn by tag; these
 * are put on the same layer, because the set's camera draws nothing else.
 */
#include "home/daydream/daydream_set_layout.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "board/grid/board_effect.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/presentation/object_pooler.h"
#include "home/daydream/day_dream_data.h"
#include "home/daydream/day_dream_piece_data.h"
#include "home/daydream/day_dream_puzzle.h"
#include "home/daydream/daydream_set.h"

namespace nest {

namespace {

constexpr const char* kLayer = "Daydream";
/// The camera looks down on the puzzle from above its near edge, tipped a little towards it.
constexpr float kCameraHeight = 4.9f;
// Degrees away from looking straight down.
constexpr float kCameraTilt = 12.0f;
constexpr float kFieldOfView = 40.0f;
/// The middle of the screen looks at a point this much nearer than the puzzle, so the puzzle sits
/// a little high and leaves room for the way back below it.
constexpr float kLookNearer = 0.12f;
constexpr glm::vec4 kSky{0.78f, 0.74f, 0.93f, 1.0f};
/// The frame round the board, and the pictures' 4:3.
constexpr glm::vec2 kFrameSize{1.5f, 1.2f};
constexpr float kPictureAspect = 0.75f;
// Heights keep the flat sprites apart: pieces in place at 0, their shadows at -0.004, the board at
// -0.005, the frame at -0.01 and the clouds far below at -0.6.
constexpr float kLiftShadow = -0.004f;
constexpr glm::vec3 kShadowOffset{0.012f, kLiftShadow, 0.016f};
// Frame and board sort below the pieces, which use orders 2 to 5 from DayDreamPieceData; the
// bursts sort above them all.
constexpr int kFrameOrder = 0;
constexpr int kBoardOrder = 1;
constexpr int kEffectOrder = 8;

// A cloud's place in the set and its width; the height is 0.62 of the width.
struct Cloud {
    glm::vec3 at;
    float size;
};
constexpr Cloud kClouds[] = {
    {{-0.62f, -0.6f, -1.55f}, 0.55f}, {{0.58f, -0.6f, -1.2f}, 0.4f},  {{-0.55f, -0.6f, 0.95f}, 0.35f},
    {{0.6f, -0.6f, 1.25f}, 0.5f},     {{0.05f, -0.6f, -1.85f}, 0.3f},
};

int Layer() {
    return App::Current().GetPhysics().NameToLayer(kLayer);
}

// Reaches only the children that exist at the time of the call, so it has to run after a tree is
// fully built.
void SetLayerDeep(Object& object, int layer) {
    object.layer = layer;
    for (Object* child : object.Children()) SetLayerDeep(*child, layer);
}

/// A sprite lying flat on the set's table, its top towards the far side.
SpriteRenderer& AddFlat(Object& parent, const std::string& name, glm::vec2 size, int order) {
    Object& object = parent.CreateChild(name);
    // The quarter turn makes the sprite face up and points its top along -z, which is the far side
    // as the camera sits at positive z.
    object.GetTransform().localRotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// Makes a hidden holder whose child n is piece n, the order DayDreamPuzzle::Pieces returns and
// SetupPuzzle indexes by. The size must be one that GridOf knows, since the loop divides by the
// column count. Sizes and places set here are those of plain cells; SetupPuzzle replaces them with
// those of the visited puzzle's cut.
DayDreamPuzzle& BuildHolder(Object& set, const char* name, int size) {
    Object& holder = set.CreateChild(name);
    auto& puzzle = holder.AddComponent<DayDreamPuzzle>();
    const auto [cols, rows] = daydream_data::GridOf(size);
    const glm::vec2 picture{DaydreamSet::kPuzzleWidth, DaydreamSet::kPuzzleWidth * kPictureAspect};
    const glm::vec2 cell = picture / glm::vec2(cols, rows);
    for (int n = 0; n < size; ++n) {
        Object& object = holder.CreateChild("Piece" + std::to_string(n));
        // Pieces run row by row, centred on the holder's origin. In a grid of 4 by 3 a cell is 0.3
        // square, and piece 5 falls in column 1, row 1, with its centre at (-0.15, 0).
        const glm::vec2 centre = (glm::vec2(n % cols, n / cols) + 0.5f) * cell - picture * 0.5f;
        auto& piece = object.AddComponent<DayDreamPieceData>();
        piece.Id = n;
        piece.PlacePosition = {centre.x, 0, centre.y};
        object.GetTransform().localPosition = piece.PlacePosition;
        // Shadow and picture are children of the piece, so they move, turn and scale with it
        // during the flight.
        SpriteRenderer& shadow = AddFlat(object, "Shadow", cell, DayDreamPieceData::kShadowOrder);
        shadow.GetObject().GetTransform().localPosition = kShadowOffset;
        piece.Shadow = Handle<SpriteRenderer>(&shadow);
        piece.Renderer =
            Handle<SpriteRenderer>(&AddFlat(object, "Picture", cell, DayDreamPieceData::kPieceOrder));
    }
    holder.SetActive(false);
    return puzzle;
}

// Fills an effect's root with a single glow and a burst of flying stars. The spread sets the speed
// of the stars, and the colour tints both.
void FillBurst(Object& root, int stars, float spread, float glowSize, glm::vec4 colour) {
    root.AddComponent<BoardEffect>();
    auto& glow = root.CreateChild("Glow").AddComponent<ParticleSystem>();
    glow.SetSprite("board/fx_glow");
    glow.bursts = {{0.0f, 1}};
    glow.duration = 0.1f;
    // The glow stays where it is: it swells from 0.4 to 1.3 of its size and fades during the
    // second half of its life.
    glow.startSpeed = {0, 0};
    glow.startSize = {glowSize, glowSize};
    glow.lifetime = {0.4f, 0.4f};
    glow.startColor = colour;
    glow.sizeOverLife = {{0, 0.4f}, {1, 1.3f}};
    glow.colorOverLife = {{0, {1, 1, 1, 1}}, {0.5f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    glow.additive = true;
    glow.sortingOrder = kEffectOrder;
    auto& sparks = root.CreateChild("Stars").AddComponent<ParticleSystem>();
    sparks.SetSprite("board/fx_star");
    sparks.bursts = {{0.0f, stars}};
    sparks.duration = 0.1f;
    sparks.lifetime = {0.45f, 0.8f};
    // Stars leave at 0.6 to 1.4 times the spread, so a spread of 0.5 gives speeds from 0.3 to 0.7.
    sparks.startSpeed = {spread * 0.6f, spread * 1.4f};
    sparks.startSize = {0.04f, 0.08f};
    sparks.startColor = colour;
    sparks.startRotation = {-40, 40};
    sparks.angularVelocity = {-300, 300};
    sparks.drag = 3.0f;
    sparks.planar = false;
    sparks.sizeOverLife = {{0, 0.5f}, {0.2f, 1.1f}, {1, 0.2f}};
    sparks.colorOverLife = {{0, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    sparks.sortingOrder = kEffectOrder;
    // Comes last so that the glow and the stars get the layer too; on another layer the set's
    // camera would not draw them.
    SetLayerDeep(root, Layer());
}

}  // namespace

DaydreamSet& BuildDaydreamSet(Scene& scene) {
    Object& object = scene.CreateObject("DaydreamSet");
    auto& set = object.AddComponent<DaydreamSet>();

    Object& cameraObject = object.CreateChild("DaydreamSetCamera");
    const float tilt = glm::radians(kCameraTilt);
    // Set back by height times the tangent of the tilt, so the middle of the view meets the table
    // at z 0.12. At 4.9 up and 12 degrees that is about 1.04 + 0.12 = 1.16.
    cameraObject.GetTransform().localPosition = {0, kCameraHeight,
                                                 kLookNearer + kCameraHeight * std::tan(tilt)};
    cameraObject.GetTransform().localRotation =
        glm::angleAxis(glm::radians(-90.0f) + tilt, glm::vec3(1, 0, 0));
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.projection = Camera::Projection::Perspective;
    camera.fieldOfView = kFieldOfView;
    camera.backgroundColor = kSky;
    // The mask has one bit per layer; only the bit of the daydream layer is set.
    camera.cullingMask = 1u << Layer();
    set.Camera = Handle<Camera>(&camera);

    for (const Cloud& cloud : kClouds) {
        SpriteRenderer& sprite = AddFlat(object, "Cloud", {cloud.size, cloud.size * 0.62f}, kFrameOrder);
        sprite.SetSprite("daydream/cloud");
        sprite.GetObject().GetTransform().localPosition = cloud.at;
    }
    SpriteRenderer& frame = AddFlat(object, "Frame", kFrameSize, kFrameOrder);
    frame.SetSprite("daydream/frame");
    frame.GetObject().GetTransform().localPosition = {0, -0.01f, 0};
    SpriteRenderer& board =
        AddFlat(object, "PuzzleBoard",
                {DaydreamSet::kPuzzleWidth, DaydreamSet::kPuzzleWidth * kPictureAspect}, kBoardOrder);
    board.GetObject().GetTransform().localPosition = {0, -0.005f, 0};
    // SetupPuzzle later gives this renderer the visited puzzle's slots and size.
    set.PuzzleBoard = Handle<SpriteRenderer>(&board);
    set.PuzzleSmall = Handle<DayDreamPuzzle>(&BuildHolder(object, "PuzzleSmall", 6));
    set.PuzzleMed = Handle<DayDreamPuzzle>(&BuildHolder(object, "PuzzleMed", 12));
    set.PuzzleLarge = Handle<DayDreamPuzzle>(&BuildHolder(object, "PuzzleLarge", 20));

    // Runs after the camera, scenery and holders have been added, so that all of them get the
    // layer.
    SetLayerDeep(object, Layer());
    object.SetActive(false);
    return set;
}

// The tags must match the names that DayDreamPieceData and DayDreamPuzzle pass to SpawnFromPool.
// Each template fills its own root, and the finished puzzle gets the largest burst, with 36 stars
// against 10 and 6.
void AddDaydreamEffectPools(ObjectPooler& pool) {
    constexpr glm::vec4 kGold{1.0f, 0.86f, 0.45f, 1.0f};
    constexpr glm::vec4 kPink{1.0f, 0.72f, 0.86f, 1.0f};
    pool.pools.push_back(
        {"DaydreamPuzzleAppear",
         Template("DaydreamPuzzleAppear", [](Object& root) { FillBurst(root, 10, 0.5f, 0.35f, kPink); }), 3});
    pool.pools.push_back(
        {"DaydreamPuzzle",
         Template("DaydreamPuzzle", [](Object& root) { FillBurst(root, 6, 0.35f, 0.3f, kGold); }), 3});
    pool.pools.push_back(
        {"DaydreamPuzzleComplete",
         Template("DaydreamPuzzleComplete", [](Object& root) { FillBurst(root, 36, 1.6f, 1.4f, kGold); }),
         1});
}

}  // namespace nest
