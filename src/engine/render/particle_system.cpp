/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Each update runs
 * `Simulate`, which first ages and moves the living particles, then walks the emission cycle and
 * calls `Emit` for bursts and for the steady rate, and lastly calls `Finish` once a played system
 * has nothing left. `DrawQuads` only reads that state, evaluating colour and size from each
 * particle's age. Positions are kept in world space or in the object's space depending on
 * `worldSpace`, so emission, gravity and drawing must agree on that flag.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"

namespace nest {

namespace {

/// Seeds for the particle systems of one application. Effects keep their own random sequences
/// so that adding or tuning one never changes the game's draws.
struct ParticleSeeds {
    std::uint64_t next = 0x9E3779B97F4A7C15ull;
};

// Advances `state` by a fixed step and returns a scrambled copy of it, so the same starting state
// always gives the same sequence.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Bounds the work after a long frame. Cycles last at least 1 ms, so with the shortest ones a step
// covers at most 64 ms of emission and the rest is dropped.
constexpr int kMaxCyclesPerStep = 64;

}  // namespace

// Takes one number from the app's shared sequence as this system's own state, so the order in
// which systems wake decides their seeds.
void ParticleSystem::Awake() {
    random_ = SplitMix(GetApp().Static<ParticleSeeds>().next);
}

// A system disabled halfway still has `started_` set and carries on where it was; one that has
// finished plays afresh.
void ParticleSystem::OnEnable() {
    if (playOnAwake && !started_) Play();
}

void ParticleSystem::Update() {
    Simulate(GetApp().GetClock().DeltaTime());
}

void ParticleSystem::SetSprite(std::string_view name) {
    sprite = GetApp().GetAssets().GetSprite(name);
}

// Restarts the cycle but leaves living particles alone, so calling it again overlaps the old
// effect with the new.
void ParticleSystem::Play() {
    playing_ = true;
    started_ = true;
    time_ = 0.0f;
    carry_ = 0.0f;
}

// Leaves `started_` set, so the stop action still runs from a later `Simulate`, once no particles
// remain.
void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::Random(glm::vec2 range) {
    // The top 24 bits fit a float exactly, giving a unit value from 0 up to but not including 1.
    const float unit = static_cast<float>(SplitMix(random_) >> 40) / static_cast<float>(1ull << 24);
    return range.x + (range.y - range.x) * unit;
}

glm::vec3 ParticleSystem::StartDirection() {
    // A zero direction cannot be normalised, so it falls back to up.
    const glm::vec3 axis = glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    const float spreadRadians = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    if (planar) {
        const float angle = std::atan2(axis.y, axis.x) + Random({-spreadRadians, spreadRadians});
        return {std::cos(angle), std::sin(angle), 0.0f};
    }
    // Uniform over the cap of the sphere within `spread` of the axis.
    const float cosTheta = Random({std::cos(spreadRadians), 1.0f});
    // Rounding could push the difference just below zero, where the square root would give NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Random({0.0f, glm::two_pi<float>()});
    // The helper must not be parallel to the axis, or the cross product would vanish; a nearly
    // vertical axis therefore uses X instead of Y.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 v = glm::cross(axis, u);
    return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

// Stops at `maxParticles`, and what does not fit is lost rather than emitted later. It works
// without `Play`, in which case no stop action follows.
void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const glm::quat rotation = transform.Rotation();
    // In local space the particle starts around zero and the object's position and rotation are
    // applied when drawing; in world space they are baked in here.
    const glm::vec3 origin = worldSpace ? transform.Position() : glm::vec3(0.0f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        glm::vec3 offset(0.0f);
        if (emitRadius > 0.0f) {
            const glm::vec3 way = planar ? glm::vec3(Random({-1, 1}), Random({-1, 1}), 0.0f)
                                         : glm::vec3(Random({-1, 1}), Random({-1, 1}), Random({-1, 1}));
            // Too short a vector has no reliable direction, so such a particle starts at the
            // centre.
            if (glm::length(way) > 1e-4f)
                offset = glm::normalize(way) * emitRadius * std::sqrt(Random({0, 1}));
        }
        glm::vec3 heading = StartDirection();
        if (worldSpace) {
            offset = rotation * offset;
            heading = rotation * heading;
        }
        Particle p;
        p.position = origin + offset;
        p.velocity = heading * Random(startSpeed);
        p.age = 0.0f;
        // The minimum life keeps the division by `life` in `DrawQuads` valid.
        p.life = std::max(Random(lifetime), 1e-3f);
        p.size = Random(startSize);
        p.rotation = Random(startRotation);
        p.spin = Random(angularVelocity);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0.0f) return;
    // With drag 2 and a step of 0.25 s, half the speed is kept. The clamp makes a large step stop
    // the particle instead of reversing it.
    const float keep = std::clamp(1.0f - drag * seconds, 0.0f, 1.0f);
    // Gravity pulls in the world; a local-space system feels it in its own axes.
    const glm::vec3 pull = worldSpace ? gravity : glm::inverse(GetTransform().Rotation()) * gravity;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity = (p.velocity + pull * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    // Runs before emission, so the dead free their places under `maxParticles` and new particles
    // are not aged until the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    const float cycle = std::max(duration, 1e-3f);
    float remaining = seconds;
    // Splits the step at cycle ends. With a looping 1 s cycle at 0.9 s, a step of 0.3 s emits for
    // 0.1 s, wraps to zero, then emits for the remaining 0.2 s.
    for (int cycles = 0; playing_ && cycles < kMaxCyclesPerStep; ++cycles) {
        const float step = std::min(remaining, cycle - time_);
        // The window includes its start but not its end, so a burst on the boundary between two
        // steps fires once. One timed at the cycle's full length falls outside it.
        for (const Burst& burst : bursts)
            if (burst.time >= time_ && burst.time < time_ + step) Emit(burst.count);
        // Carries the fraction over: at 10 a second, a step of 0.25 s owes 2.5, emits 2 and keeps
        // 0.5 for the next.
        carry_ += rate * step;
        const int owed = static_cast<int>(carry_);
        carry_ -= static_cast<float>(owed);
        Emit(owed);
        time_ += step;
        remaining -= step;
        if (time_ < cycle) break;
        if (!loop) {
            playing_ = false;
            break;
        }
        time_ = 0.0f;
        if (remaining <= 0.0f) break;
    }
    // `started_` limits this to once per play.
    if (started_ && !IsAlive()) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the action, so that an object deactivated here can play again when it is next
    // enabled.
    started_ = false;
    switch (stopAction) {
        case StopAction::None:
            break;
        case StopAction::Deactivate:
            GetObject().SetActive(false);
            break;
        case StopAction::Destroy:
            Destroy(GetObject());
            break;
    }
}

// Expects keys in ascending time and holds the first and last colours beyond them. Between keys at
// 0.2 and 0.6, t = 0.3 blends a quarter of the way.
glm::vec4 ParticleSystem::ColorAt(float t) const {
    if (colorOverLife.empty()) return startColor;
    if (t <= colorOverLife.front().time) return startColor * colorOverLife.front().color;
    for (std::size_t i = 1; i < colorOverLife.size(); ++i) {
        const ColorKey& a = colorOverLife[i - 1];
        const ColorKey& b = colorOverLife[i];
        if (t <= b.time) {
            const float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
            return startColor * glm::mix(a.color, b.color, f);
        }
    }
    return startColor * colorOverLife.back().color;
}

// Returns a factor on the particle's start size, looked up the same way as `ColorAt`.
float ParticleSystem::SizeAt(float t) const {
    if (sizeOverLife.empty()) return 1.0f;
    if (t <= sizeOverLife.front().time) return sizeOverLife.front().scale;
    for (std::size_t i = 1; i < sizeOverLife.size(); ++i) {
        const SizeKey& a = sizeOverLife[i - 1];
        const SizeKey& b = sizeOverLife[i];
        if (t <= b.time) {
            const float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
            return glm::mix(a.scale, b.scale, f);
        }
    }
    return sizeOverLife.back().scale;
}

void ParticleSystem::DrawQuads(QuadBatch& batch, const CameraView& view) {
    if (particles_.empty()) return;
    // Facing the camera: its right and up axes are the view matrix's first two rows.
    const glm::vec3 right{view.view[0][0], view.view[1][0], view.view[2][0]};
    const glm::vec3 up{view.view[0][1], view.view[1][1], view.view[2][1]};
    const float aspect = sprite.size.y > 0.0f ? sprite.size.x / sprite.size.y : 1.0f;
    // Takes only position and rotation, so the object's scale does not affect particles.
    const glm::mat4 toWorld = worldSpace ? glm::mat4(1.0f)
                                         : glm::translate(glm::mat4(1.0f), GetTransform().Position()) *
                                               glm::mat4_cast(GetTransform().Rotation());
    QuadInstance quad;
    quad.uv = sprite.uv;
    quad.SetAdditive(additive);
    for (const Particle& p : particles_) {
        const float t = p.age / p.life;
        // Half the height: size 0.4 at scale 0.5 gives 0.1. The width follows from `aspect`.
        const float half = 0.5f * p.size * SizeAt(t);
        if (half <= 0.0f) continue;
        const float angle = glm::radians(p.rotation);
        const float c = std::cos(angle), s = std::sin(angle);
        // Turns the camera's axes by the particle's angle, so the quad spins within the plane of
        // the screen.
        const glm::vec3 x = (right * c + up * s) * half * aspect;
        const glm::vec3 y = (up * c - right * s) * half;
        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
        // Corners go to clip space in the order top left, top right, bottom right, bottom left, as
        // seen before rotation.
        quad.corners[0] = view.viewProjection * glm::vec4(centre - x + y, 1.0f);
        quad.corners[1] = view.viewProjection * glm::vec4(centre + x + y, 1.0f);
        quad.corners[2] = view.viewProjection * glm::vec4(centre + x - y, 1.0f);
        quad.corners[3] = view.viewProjection * glm::vec4(centre - x - y, 1.0f);
        quad.color = ColorAt(t);
        batch.Add(quad, sprite.texture.get());
    }
}

}  // namespace nest
