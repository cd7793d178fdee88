/*
 * Describes four particle bursts as templates and registers them with the object pooler by tag.
 * Each fill function first calls Root, which sets the layer and adds the BoardEffect, then adds
 * its layers as child objects. Swell and Stars both start from Layer and return the particle
 * system by reference, so a fill function can override single settings afterwards.
 */
#include "board/grid/board_effects_layout.h"

#include <string>

#include "board/grid/board_effect.h"
#include "board/grid/board_layout.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "foundation/presentation/object_pooler.h"

namespace nest {

namespace {

// Copies of each burst; when all are out the pool takes back the oldest.
constexpr int kMergeBursts = 6;
constexpr int kSpawnGlows = 8;
constexpr int kTopLevelBursts = 2;
constexpr int kUnlockPoofs = 6;

// White with zero alpha, so fading towards it changes the opacity and not the tint.
constexpr glm::vec4 kClear{1, 1, 1, 0};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

/// Fades in quickly, holds, then fades out.
const std::vector<ParticleSystem::ColorKey> kFlash{{0, kWhite}, {0.6f, kWhite}, {1, kClear}};

/// One layer of a burst: a particle system on a child of the effect, drawn over the pieces.
ParticleSystem& Layer(Object& root, const char* name, const char* sprite, int count, int order) {
    Object& child = root.CreateChild(name);
    // Copied once, at creation, so the root must already be on its final layer.
    child.layer = root.layer;
    auto& particles = child.AddComponent<ParticleSystem>();
    particles.SetSprite(sprite);
    particles.bursts = {{0.0f, count}};
    particles.duration = 0.1f;
    particles.sortingLayer = kOverPieceSortingLayer;
    particles.sortingOrder = order;
    // The keys run over each particle's life: opaque up to 0.6, then fading to clear. A particle
    // living 0.5 seconds starts to fade at 0.3.
    particles.colorOverLife = kFlash;
    return particles;
}

/// A single still particle that swells and fades: flashes and rings.
ParticleSystem& Swell(Object& root, const char* name, const char* sprite, float size, float life, float from,
                      float to, int order) {
    ParticleSystem& p = Layer(root, name, sprite, 1, order);
    p.startSpeed = {0, 0};
    // Both ends of the range are equal, so every flash or ring of a kind has the same size; the
    // lifetime is fixed in the same way.
    p.startSize = {size, size};
    p.lifetime = {life, life};
    p.sizeOverLife = {{0, from}, {1, to}};
    return p;
}

/// Stars thrown out every way, slowing and shrinking as they spin.
ParticleSystem& Stars(Object& root, const char* name, const char* sprite, int count, glm::vec2 speed,
                      glm::vec2 size, int order) {
    ParticleSystem& p = Layer(root, name, sprite, count, order);
    p.lifetime = {0.35f, 0.6f};
    p.startSpeed = speed;
    p.startSize = size;
    p.startRotation = {-40, 40};
    p.angularVelocity = {-360, 360};
    p.drag = 4.0f;
    p.emitRadius = 0.15f;
    p.sizeOverLife = {{0, 0.5f}, {0.2f, 1.1f}, {1, 0.2f}};
    return p;
}

// Prepares the effect's top object and returns that same object. It has to run before the first
// Layer call, which copies the layer set here.
Object& Root(Object& root) {
    root.layer = App::Current().GetPhysics().NameToLayer(kBoardLayer);
    root.AddComponent<BoardEffect>();
    return root;
}

void FillMergeParticle(Object& object) {
    Object& root = Root(object);
    Swell(root, "Flash", "board/fx_glow", 1.2f, 0.28f, 0.5f, 1.5f, 0).additive = true;
    Swell(root, "Ring", "board/fx_ring", 0.9f, 0.32f, 0.4f, 1.7f, 1);
    Stars(root, "Stars", "board/fx_star", 7, {2.6f, 4.2f}, {0.2f, 0.32f}, 3);
    ParticleSystem& dots = Stars(root, "Dots", "board/fx_dot", 10, {1.6f, 3.6f}, {0.07f, 0.13f}, 2);
    // Stars gives its particles a spin; the dots switch it off again.
    dots.angularVelocity = {0, 0};
}

void FillSpawnGlow(Object& object) {
    Object& root = Root(object);
    Swell(root, "Glow", "board/fx_glow", 1.05f, 0.35f, 0.6f, 1.25f, 0).additive = true;
    ParticleSystem& twinkles = Stars(root, "Twinkles", "board/fx_star", 4, {0.9f, 1.6f}, {0.12f, 0.18f}, 1);
    twinkles.emitRadius = 0.3f;
    // Sends the twinkles upwards within the given spread, where the other star layers fly out
    // every way.
    twinkles.direction = {0, 1, 0};
    twinkles.spread = 70.0f;
}

void FillTopMergeLevel(Object& object) {
    Object& root = Root(object);
    Swell(root, "Flash", "board/fx_glow", 2.0f, 0.5f, 0.4f, 1.4f, 0).additive = true;
    Swell(root, "Ring", "board/fx_ring", 1.1f, 0.45f, 0.4f, 2.2f, 1);
    ParticleSystem& second = Swell(root, "SecondRing", "board/fx_ring", 1.1f, 0.45f, 0.3f, 1.6f, 1);
    // Replaces the burst at 0 that Layer set, so this ring follows the first one 0.15 seconds
    // later.
    second.bursts = {{0.15f, 1}};
    // Layer's duration of 0.1 would end before the burst at 0.15, so it is extended past that
    // time.
    second.duration = 0.2f;
    ParticleSystem& stars = Stars(root, "Stars", "board/fx_star", 14, {3.2f, 5.2f}, {0.24f, 0.4f}, 3);
    stars.lifetime = {0.6f, 0.9f};
    stars.drag = 3.0f;
    // Pulls the stars down during their longer life, so that they fall after flying out.
    stars.gravity = {0, -3.5f, 0};
    ParticleSystem& dots = Stars(root, "Dots", "board/fx_dot", 16, {2.0f, 4.6f}, {0.08f, 0.15f}, 2);
    dots.lifetime = {0.5f, 0.8f};
    dots.angularVelocity = {0, 0};
}

void FillUnlockPoof(Object& object) {
    Object& root = Root(object);
    // Built on Layer directly because puffs grow as they fade, while the size keys of Stars end in
    // shrinking.
    ParticleSystem& puffs = Layer(root, "Puffs", "board/fx_puff", 7, 1);
    puffs.lifetime = {0.4f, 0.6f};
    puffs.startSpeed = {0.7f, 1.5f};
    puffs.startSize = {0.32f, 0.5f};
    puffs.startRotation = {-30, 30};
    puffs.angularVelocity = {-60, 60};
    puffs.drag = 3.5f;
    puffs.emitRadius = 0.25f;
    puffs.sizeOverLife = {{0, 0.6f}, {1, 1.4f}};
    ParticleSystem& dots = Stars(root, "Dots", "board/fx_dot", 6, {1.4f, 2.6f}, {0.06f, 0.1f}, 2);
    dots.angularVelocity = {0, 0};
}

void AddPool(ObjectPooler& pool, const char* tag, void (*fill)(Object&), int size) {
    // The tag is both the key of the pool and the name of the template.
    pool.pools.push_back({tag, Template(tag, fill), size});
}

}  // namespace

void AddBoardEffectPools(ObjectPooler& pool) {
    AddPool(pool, "MergeParticle", FillMergeParticle, kMergeBursts);
    AddPool(pool, "SpawnGlow", FillSpawnGlow, kSpawnGlows);
    AddPool(pool, "TopMergeLevel", FillTopMergeLevel, kTopLevelBursts);
    AddPool(pool, "UnlockPoof", FillUnlockPoof, kUnlockPoofs);
}

}  // namespace nest
