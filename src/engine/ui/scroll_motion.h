#pragma once

namespace nest {

/// How scrolled content moves along one axis, in canvas units: where a drag puts it, and how it
/// glides and springs back after release. `low`..`high` is the range of positions that keep the
/// content covering the view.
class ScrollMotion {
public:
    enum class Bounds { Elastic, Clamped, Unrestricted };

    Bounds bounds = Bounds::Elastic;
    /// Seconds the spring back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed a glide keeps after one second.
    float decelerationRate = 0.135f;

    /// The position for a drag that would put the content at `wanted`: past the range an elastic
    /// drag gives less and less ground, a clamped one none.
    float DragTo(float wanted, float low, float high, float viewSize) const;
    /// One frame after release: glides, slows, and springs back into the range.
    void Step(float& position, float& velocity, float low, float high, float dt) const;

    /// How far content dragged `overstretch` past its range actually goes.
    static float RubberBand(float overstretch, float viewSize);
    /// A critically damped spring toward `target`; updates `velocity`.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
};

}  // namespace nest
