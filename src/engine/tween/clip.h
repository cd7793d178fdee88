#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/clip_track.h"

namespace nest {

class Transform;

/// A named, keyframed animation of an object: its local position, scale and rotation about z, and
/// any float through a setter (an alpha, a fill). Played by an `Animator`.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}

    AnimationClip& LocalPosition(std::vector<Keyframe<glm::vec3>> keys);
    AnimationClip& Scale(std::vector<Keyframe<glm::vec3>> keys);
    /// Degrees.
    AnimationClip& RotationZ(std::vector<Keyframe<float>> keys);
    /// The setter must write only to what the animator's object owns, since it lives as long.
    AnimationClip& Property(std::function<void(float)> setter, std::vector<Keyframe<float>> keys);

    const std::string& Name() const { return name_; }
    bool Loops() const { return loop_; }
    /// The last key's time over every track.
    float Length() const;
    /// Puts every track at `time`: wrapped for a looping clip, held at the end otherwise.
    void Apply(float time, Transform& transform) const;

private:
    struct PropertyTrack {
        std::function<void(float)> setter;
        ClipTrack<float> track;
    };

    std::string name_;
    bool loop_;
    ClipTrack<glm::vec3> position_, scale_;
    ClipTrack<float> rotationZ_;
    std::vector<PropertyTrack> properties_;
};

}  // namespace nest
