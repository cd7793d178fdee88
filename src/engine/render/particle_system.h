#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"
#include "engine/render/world_renderer.h"

namespace nest {

/// Sparkles, poofs and glows: particles emitted from its object in bursts or at a rate, moved by
/// speed, gravity and drag in game time, and drawn as sprites facing the camera. When a cycle ends
/// without looping (or after `Stop`) and the last particle has died, it is finished and applies
/// its stop action.
class ParticleSystem : public WorldRenderer {
public:
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
    };
    struct ColorKey {
        float time = 0.0f;  // fraction of a particle's life
        glm::vec4 color{1, 1, 1, 1};
    };
    struct SizeKey {
        float time = 0.0f;  // fraction of a particle's life
        float scale = 1.0f;
    };
    enum class StopAction { None, Deactivate, Destroy };

    // Emission.
    float duration = 1.0f;  // seconds of one cycle
    bool loop = false;
    bool playOnAwake = true;
    float rate = 0.0f;  // particles a second
    std::vector<Burst> bursts;
    int maxParticles = 200;
    /// Particles start anywhere this far from the object.
    float emitRadius = 0.0f;

    // Each particle's start, drawn uniformly between the two values.
    glm::vec2 lifetime{1.0f, 1.0f};         // seconds
    glm::vec2 startSpeed{1.0f, 2.0f};       // world units a second
    glm::vec2 startSize{0.2f, 0.3f};        // world units (the sprite's height)
    glm::vec2 startRotation{0.0f, 0.0f};    // degrees
    glm::vec2 angularVelocity{0.0f, 0.0f};  // degrees a second
    glm::vec4 startColor{1, 1, 1, 1};
    /// The direction of travel in the object's space, and how far (degrees) a particle may stray
    /// from it: 180 sends them every way.
    glm::vec3 direction{0, 1, 0};
    float spread = 180.0f;
    /// Spread within the object's XY plane (2-D) rather than in a cone.
    bool planar = true;

    // Over life.
    glm::vec3 gravity{0, 0, 0};           // world units a second squared
    float drag = 0.0f;                    // share of the speed lost a second
    std::vector<ColorKey> colorOverLife;  // empty: the start colour throughout
    std::vector<SizeKey> sizeOverLife;    // empty: the start size throughout

    // Drawing.
    Sprite sprite;  // none: plain colour squares
    bool additive = false;
    /// Particles stay where they were emitted when the object moves; otherwise they move with it.
    bool worldSpace = true;
    StopAction stopAction = StopAction::None;

    void Play();
    /// Stops emitting; the particles alive finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    /// Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    /// Takes the sprite called `name` from the application's assets.
    void SetSprite(std::string_view name);
    /// Advances by `seconds` of game time (what each frame's update does).
    void Simulate(float seconds);

    void DrawQuads(QuadBatch& batch, const CameraView& view) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
    };

    float Random(glm::vec2 range);
    glm::vec3 StartDirection();
    glm::vec4 ColorAt(float t) const;
    float SizeAt(float t) const;
    void Finish();

    std::vector<Particle> particles_;
    std::uint64_t random_ = 0;
    float time_ = 0.0f;   // into the cycle
    float carry_ = 0.0f;  // particles owed by the rate
    bool playing_ = false;
    bool started_ = false;  // played since it last finished
};

}  // namespace nest
