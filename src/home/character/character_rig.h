#pragma once

#include <array>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Transform;

/// The parts of a character model that move on their own.
enum class CharacterPart { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg };

/// What a motion can move: the whole model, the body and each limb, in metres and degrees.
/// "Raise" lifts an arm out to its side, "swing" takes a limb forward; both mean the same on
/// either side.
enum class RigChannel {
    Hop,       // the whole model up
    Spin,      // the whole model about its upright axis
    Bob,       // the body up
    Squash,    // the body flattened (positive) or stretched (negative), as a fraction
    Lean,      // the body to its left side
    Pitch,     // the body forward
    HeadTilt,  // the head towards its left shoulder
    HeadNod,   // the head down
    HeadTurn,  // the head to its left
    LeftArmRaise,
    LeftArmSwing,
    RightArmRaise,
    RightArmSwing,
    LeftLegSwing,
    RightLegSwing,
};

/// Poses a character model from its channels: motions write the channels, and each frame the
/// parts follow them from their rest pose, smoothed so that a change of motion never jumps.
class CharacterRig : public Component {
public:
    static constexpr int kParts = 6;
    static constexpr int kChannels = 15;
    /// The group names of the character files, in the order of `CharacterPart`.
    static constexpr std::array<std::string_view, kParts> kPartNames = {"body",     "head",    "leftArm",
                                                                        "rightArm", "leftLeg", "rightLeg"};

    /// Remembers `part`'s object and its present local pose as the rest pose.
    void SetPart(CharacterPart part, Transform& transform);
    Transform* Part(CharacterPart part) const;

    void Set(RigChannel channel, float value) { targets_[static_cast<int>(channel)] = value; }
    float Get(RigChannel channel) const { return targets_[static_cast<int>(channel)]; }
    /// Puts the parts at the channels at once, with no smoothing.
    void Snap();

protected:
    void LateUpdate() override;

private:
    struct Rest {
        Handle<Transform> transform;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };

    void Apply();

    std::array<Rest, kParts> parts_;
    std::array<float, kChannels> targets_{};
    std::array<float, kChannels> shown_{};
};

}  // namespace nest
