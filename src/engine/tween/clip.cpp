/*
 * Stores keyframe tracks and writes their sampled values to a transform and to setters. The
 * builder methods fill the tracks and return the clip for chaining; `Apply` keeps no playback
 * state, so the caller supplies the time.
 */
#include "engine/tween/clip.h"

#include <cmath>

#include "engine/core/transform.h"

namespace nest {

AnimationClip& AnimationClip::LocalPosition(std::vector<Keyframe<glm::vec3>> keys) {
    position_ = ClipTrack<glm::vec3>(std::move(keys));
    return *this;
}

AnimationClip& AnimationClip::Scale(std::vector<Keyframe<glm::vec3>> keys) {
    scale_ = ClipTrack<glm::vec3>(std::move(keys));
    return *this;
}

AnimationClip& AnimationClip::RotationZ(std::vector<Keyframe<float>> keys) {
    rotationZ_ = ClipTrack<float>(std::move(keys));
    return *this;
}

AnimationClip& AnimationClip::Property(std::function<void(float)> setter, std::vector<Keyframe<float>> keys) {
    // Adds a track, whereas the methods above replace theirs.
    properties_.push_back({std::move(setter), ClipTrack<float>(std::move(keys))});
    return *this;
}

float AnimationClip::Length() const {
    float length = std::max({position_.Length(), scale_.Length(), rotationZ_.Length()});
    for (const auto& p : properties_) length = std::max(length, p.track.Length());
    return length;
}

void AnimationClip::Apply(float time, Transform& transform) const {
    const float length = Length();
    // Exactly at the end the last key still shows: with length 2, time 2 stays and 2.5 becomes
    // 0.5. A zero length must skip `fmod`, which would give NaN.
    if (loop_ && length > 0 && time > length) time = std::fmod(time, length);
    // Tracks without keys leave their part of the transform untouched.
    if (!position_.Empty()) transform.localPosition = position_.Sample(time);
    if (!scale_.Empty()) transform.localScale = scale_.Sample(time);
    if (!rotationZ_.Empty()) transform.SetLocalEulerZ(rotationZ_.Sample(time));
    for (const auto& p : properties_)
        if (p.setter) p.setter(p.track.Sample(time));
}

}  // namespace nest
