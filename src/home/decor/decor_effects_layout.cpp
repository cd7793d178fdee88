/*
 * Defines the burst played over a confirmed look and adds it to the effects pool. A raised child
 * of the template's root carries two particle systems, a soft glow and a scatter of stars, both
 * firing at time zero.
 */
#include "home/decor/decor_effects_layout.h"

#include <vector>

#include "board/grid/board_effect.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "foundation/presentation/object_pooler.h"

namespace nest {

namespace {

// Copies of the burst; a player confirms one look at a time.
constexpr int kSparkles = 2;
constexpr float kRise = 0.5f;  // metres above the thing's foot, where the burst centres

// Differs from kWhite in alpha alone, so fading between them leaves the colour unshifted.
constexpr glm::vec4 kClear{1, 1, 1, 0};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.45f, 1.0f};

void FillItemSparkle(Object& root) {
    root.AddComponent<BoardEffect>();
    // Both systems hang from this child, so kRise lifts them together while the root stays at the
    // foot.
    Object& centre = root.CreateChild("Centre");
    centre.GetTransform().localPosition = {0, kRise, 0};

    Object& glowObject = centre.CreateChild("Glow");
    auto& glow = glowObject.AddComponent<ParticleSystem>();
    glow.SetSprite("board/fx_glow");
    glow.bursts = {{0.0f, 1}};
    glow.duration = 0.1f;
    glow.startSpeed = {0, 0};
    glow.startSize = {1.4f, 1.4f};
    glow.lifetime = {0.45f, 0.45f};
    glow.startColor = kGold;
    glow.sizeOverLife = {{0, 0.4f}, {1, 1.3f}};
    // Full until half of the 0.45 s life, about 0.23 s, then faded out by its end.
    glow.colorOverLife = {{0, kWhite}, {0.5f, kWhite}, {1, kClear}};
    glow.additive = true;

    Object& starsObject = centre.CreateChild("Stars");
    auto& stars = starsObject.AddComponent<ParticleSystem>();
    stars.SetSprite("board/fx_star");
    stars.bursts = {{0.0f, 12}};
    stars.duration = 0.1f;
    // Even the shortest-lived star outlasts the glow's 0.45 s, so the stars are what remains at
    // the end.
    stars.lifetime = {0.5f, 0.9f};
    stars.startSpeed = {0.8f, 1.8f};
    stars.startSize = {0.12f, 0.22f};
    stars.startColor = kGold;
    stars.startRotation = {-40, 40};
    stars.angularVelocity = {-300, 300};
    stars.drag = 3.0f;
    stars.emitRadius = 0.3f;
    stars.planar = false;
    stars.sizeOverLife = {{0, 0.5f}, {0.2f, 1.1f}, {1, 0.2f}};
    stars.colorOverLife = {{0, kWhite}, {0.6f, kWhite}, {1, kClear}};
}

}  // namespace

void AddDecorEffectPools(ObjectPooler& pool) {
    pool.pools.push_back({"ItemSparkle", Template("ItemSparkle", FillItemSparkle), kSparkles});
}

}  // namespace nest
