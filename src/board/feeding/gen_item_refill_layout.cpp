/*
 * Builds the object templates for the feed-request bubble and for two short particle effects, and
 * adds them to the effects pool under the tags they are spawned by. Each fill function dresses a
 * root object; the bubble's one also stores handles to the parts it creates in the component on
 * the root. Spark and cloud share one burst setup and differ in sprite, count, motion and curves.
 */
#include "board/feeding/gen_item_refill_layout.h"

#include "board/feeding/gen_item_refill.h"
#include "board/grid/board_layout.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/presentation/object_pooler.h"

namespace nest {

namespace {

// One event generator stands on the board at a time; the spare copies cover its trips to storage.
constexpr int kFeedDisplays = 6;
constexpr int kSparks = 8;
constexpr int kClouds = 4;

constexpr float kBubbleSize = 1.0f;
constexpr float kIconSize = 0.6f;
/// The bubble's round part sits above its tail.
constexpr float kIconLift = 0.08f;
constexpr float kCheckSize = 0.32f;

int BoardLayer() {
    return App::Current().GetPhysics().NameToLayer(kBoardLayer);
}

// Copies the parent's layer as it is at the moment of the call, so a root's layer must be set
// before its first child is made.
Object& Child(Object& parent, const char* name, glm::vec3 position) {
    Object& child = parent.CreateChild(name);
    child.layer = parent.layer;
    child.GetTransform().localPosition = position;
    return child;
}

/// Drawn in the board's band of things that float over the pieces, in `order` within it.
SpriteRenderer& Sprite(Object& object, const char* sprite, float size, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.size = {size, size};
    renderer.sortingLayer = kOverPieceSortingLayer;
    renderer.sortingOrder = order;
    return renderer;
}

void FillFeedDisplay(Object& root) {
    root.layer = BoardLayer();
    auto& display = root.AddComponent<GenItemRefill>();
    Object& bubble = Child(root, "Display", {0, 0, 0});
    Sprite(bubble, "board/kinds/feed_bubble", kBubbleSize, 0);
    auto& hit = bubble.AddComponent<BoxCollider>();
    // With a bubble of size 1 the press area is 0.85 by 0.85 units, a little smaller than the
    // picture.
    hit.size = {kBubbleSize * 0.85f, kBubbleSize * 0.85f, 0};
    Object& icon = Child(bubble, "Icon", {0, kIconLift, -0.01f});
    display.Icon = Sprite(icon, "kit/star", kIconSize, 1);
    Object& check = Child(bubble, "CheckMark", {0.3f, 0.3f, -0.02f});
    Sprite(check, "kit/check", kCheckSize, 2);
    check.SetActive(false);
    // The bubble is switched off rather than the root, so the component on the root is not
    // disabled along with its picture, icon and press area.
    bubble.SetActive(false);
    display.Display = bubble;
    display.CheckMark = check;
}

ParticleSystem& Burst(Object& root, const char* sprite, int count) {
    root.layer = BoardLayer();
    auto& particles = root.AddComponent<ParticleSystem>();
    particles.SetSprite(sprite);
    particles.bursts = {{0.0f, count}};
    particles.duration = 0.6f;
    // The effect switches its own object off when it ends, so the code that spawns one need not
    // keep a handle to it.
    particles.stopAction = ParticleSystem::StopAction::Deactivate;
    particles.sortingLayer = kOverPieceSortingLayer;
    particles.sortingOrder = 2;
    return particles;
}

void FillSpark(Object& root) {
    auto& sparks = Burst(root, "board/kinds/sparkle", 10);
    sparks.lifetime = {0.35f, 0.6f};
    sparks.startSpeed = {1.2f, 2.4f};
    sparks.startSize = {0.16f, 0.3f};
    sparks.angularVelocity = {-180, 180};
    sparks.drag = 2.5f;
    sparks.emitRadius = 0.2f;
    // Factor on the start size: 0.4 at birth, full at 30 % of the life and zero at the end, so a
    // spark shrinks away instead of vanishing at full size.
    sparks.sizeOverLife = {{0, 0.4f}, {0.3f, 1.0f}, {1, 0}};
}

void FillCloud(Object& root) {
    auto& puffs = Burst(root, "board/kinds/puff", 8);
    puffs.lifetime = {0.45f, 0.7f};
    puffs.startSpeed = {0.6f, 1.3f};
    puffs.startSize = {0.35f, 0.55f};
    puffs.startRotation = {-30, 30};
    puffs.drag = 3.0f;
    puffs.emitRadius = 0.15f;
    // Alpha stays at 0.9 or more for the first 60 % of the life and then falls to zero, while the
    // puff keeps growing.
    puffs.colorOverLife = {{0, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
    puffs.sizeOverLife = {{0, 0.6f}, {1, 1.3f}};
}

}  // namespace

void AddBoardKindPools(ObjectPooler& pool) {
    pool.pools.push_back(
        {GenItemRefill::kPoolTag, Template(GenItemRefill::kPoolTag, FillFeedDisplay), kFeedDisplays});
    pool.pools.push_back({"GeneratorSpark", Template("GeneratorSpark", FillSpark), kSparks});
    pool.pools.push_back({"Cloud", Template("Cloud", FillCloud), kClouds});
}

}  // namespace nest
