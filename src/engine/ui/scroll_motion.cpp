/*
 * Works out scrolling along one axis, holding only settings: position, velocity and range belong
 * to the caller. DragTo says where a drag puts the content. Step moves it by one frame after
 * release, as a spring outside the range and a fading glide inside it. Both need low to be no
 * greater than high, as std::clamp does.
 */
#include "engine/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace nest {

namespace {
/// Speeds below this (units a second) stop, and a spring this close lands, so that motion ends.
constexpr float kRestSpeed = 1.0f;
constexpr float kLandingDistance = 0.05f;

// The signed move back to the nearest end, 0 inside: for 0 to 100, -30 gives 30 and 120 gives -20.
float OffsetIntoRange(float position, float low, float high) {
    return std::clamp(position, low, high) - position;
}
}  // namespace

float ScrollMotion::RubberBand(float overstretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Nears viewSize but doesn't reach it: 100 past the end of a 550 view gives (1 - 1/1.1) * 550
    // = 50.
    const float amount = (1.0f - 1.0f / (std::abs(overstretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return std::copysign(amount, overstretch);
}

float ScrollMotion::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float push = (velocity + omega * change) * dt;
    velocity = (velocity - omega * push) * decay;
    float result = target + (change + push) * decay;
    // Never overshoot: a spring that crosses its target lands on it.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

float ScrollMotion::DragTo(float wanted, float low, float high, float viewSize) const {
    if (bounds == Bounds::Unrestricted) return wanted;
    const float offset = OffsetIntoRange(wanted, low, high);
    if (offset == 0) return wanted;
    if (bounds == Bounds::Clamped) return wanted + offset;
    // The first two terms are the range's end; the band has the offset's sign, so subtracting it
    // moves the content back out on the side it was dragged to.
    return wanted + offset - RubberBand(offset, viewSize);
}

void ScrollMotion::Step(float& position, float& velocity, float low, float high, float dt) const {
    if (dt <= 0) return;
    const float offset = bounds == Bounds::Unrestricted ? 0.0f : OffsetIntoRange(position, low, high);
    if (bounds == Bounds::Elastic && offset != 0) {
        position = SmoothDamp(position, position + offset, velocity, elasticity, dt);
        // Close and no longer heading away: land, rather than creep up on the end for ever.
        const float left = OffsetIntoRange(position, low, high);
        if (std::abs(left) < kLandingDistance && (velocity * left >= 0 || std::abs(velocity) < kRestSpeed)) {
            position = std::clamp(position, low, high);
            velocity = 0;
        }
    } else if (inertia) {
        // The power makes the slowing independent of frame rate: two steps of half a second keep
        // the same share as one of a whole second.
        velocity *= std::pow(decelerationRate, dt);
        if (std::abs(velocity) < kRestSpeed) velocity = 0;
        position += velocity * dt;
    } else {
        velocity = 0;
    }
    if (bounds == Bounds::Clamped) {
        const float back = OffsetIntoRange(position, low, high);
        if (back != 0) {
            position += back;
            velocity = 0;
        }
    }
}

}  // namespace nest
