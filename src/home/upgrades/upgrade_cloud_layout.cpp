#include "home/upgrades/upgrade_cloud_layout.h"

#include "board/grid/board_effect.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "foundation/presentation/object_pooler.h"

namespace nest {

namespace {

constexpr const char* kPoolTag = "UpgradeCloud";
// One purchase at a time; a second copy covers a purchase made while the last puff still fades.
constexpr int kClouds = 2;
constexpr float kPuffHeight = 0.5f;

constexpr glm::vec4 kPuffWhite{1.0f, 0.98f, 0.95f, 0.95f};
constexpr glm::vec4 kPuffClear{1.0f, 0.98f, 0.95f, 0.0f};
constexpr glm::vec4 kSparkle{1.0f, 0.93f, 0.6f, 1.0f};
constexpr glm::vec4 kSparkleClear{1.0f, 0.93f, 0.6f, 0.0f};

/// Sizes are in metres: the room's world.
void FillUpgradeCloud(Object& root) {
    root.AddComponent<BoardEffect>();

    // The effect is placed at the foot of the new thing; the smoke wraps it from its middle.
    Object& puffObject = root.CreateChild("Puffs");
    puffObject.GetTransform().localPosition = {0, kPuffHeight, 0};
    auto& puffs = puffObject.AddComponent<ParticleSystem>();
    puffs.SetSprite("board/fx_puff");
    puffs.bursts = {{0.0f, 18}};
    puffs.duration = 0.1f;
    puffs.planar = false;
    puffs.emitRadius = 0.55f;
    puffs.lifetime = {0.7f, 1.1f};
    puffs.startSpeed = {0.4f, 1.0f};
    puffs.startSize = {0.6f, 1.0f};
    puffs.startRotation = {-40, 40};
    puffs.angularVelocity = {-45, 45};
    puffs.drag = 2.5f;
    puffs.gravity = {0, 0.35f, 0};  // smoke drifts up as it thins
    puffs.sizeOverLife = {{0, 0.5f}, {0.3f, 1.1f}, {1, 1.5f}};
    puffs.colorOverLife = {{0, kPuffWhite}, {0.55f, kPuffWhite}, {1, kPuffClear}};

    Object& sparkleObject = root.CreateChild("Sparkles");
    sparkleObject.GetTransform().localPosition = {0, kPuffHeight * 1.5f, 0};
    auto& sparkles = sparkleObject.AddComponent<ParticleSystem>();
    sparkles.SetSprite("board/fx_star");
    sparkles.bursts = {{0.1f, 8}};
    sparkles.duration = 0.2f;
    sparkles.planar = false;
    sparkles.emitRadius = 0.3f;
    sparkles.lifetime = {0.5f, 0.8f};
    sparkles.startSpeed = {1.0f, 1.8f};
    sparkles.startSize = {0.1f, 0.18f};
    sparkles.angularVelocity = {-300, 300};
    sparkles.drag = 3.0f;
    sparkles.sortingOrder = 1;
    sparkles.sizeOverLife = {{0, 0.4f}, {0.2f, 1.1f}, {1, 0.2f}};
    sparkles.colorOverLife = {{0, kSparkle}, {0.6f, kSparkle}, {1, kSparkleClear}};
}

}  // namespace

void AddUpgradeCloudPool(ObjectPooler& pool) {
    pool.pools.push_back({kPoolTag, Template(kPoolTag, FillUpgradeCloud), kClouds});
}

}  // namespace nest
