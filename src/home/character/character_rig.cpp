#include "home/character/character_rig.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"

namespace nest {

namespace {

/// How quickly the shown pose catches up with the channels, per second: about 60 ms behind.
constexpr float kFollowRate = 16.0f;

glm::quat About(glm::vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}
constexpr glm::vec3 kX{1.0f, 0.0f, 0.0f}, kY{0.0f, 1.0f, 0.0f}, kZ{0.0f, 0.0f, 1.0f};

}  // namespace

void CharacterRig::SetPart(CharacterPart part, Transform& transform) {
    Rest& rest = parts_[static_cast<int>(part)];
    rest.transform = Handle<Transform>(&transform);
    rest.position = transform.localPosition;
    rest.rotation = transform.localRotation;
    rest.scale = transform.localScale;
}

Transform* CharacterRig::Part(CharacterPart part) const {
    return parts_[static_cast<int>(part)].transform.Get();
}

void CharacterRig::Snap() {
    shown_ = targets_;
    Apply();
}

void CharacterRig::LateUpdate() {
    const float follow = 1.0f - std::exp(-kFollowRate * GetApp().GetClock().DeltaTime());
    for (int i = 0; i < kChannels; ++i) {
        float gap = targets_[i] - shown_[i];
        // A turn that ends a full circle round is already home: take the short way.
        if (i == static_cast<int>(RigChannel::Spin)) {
            gap = std::remainder(gap, 360.0f);
            shown_[i] = targets_[i] - gap;
        }
        shown_[i] += gap * follow;
    }
    Apply();
}

void CharacterRig::Apply() {
    const auto c = [this](RigChannel channel) { return shown_[static_cast<int>(channel)]; };
    Transform& root = GetTransform();
    root.localPosition = {0.0f, c(RigChannel::Hop), 0.0f};
    root.localRotation = About(kY, c(RigChannel::Spin));

    const auto pose = [this](CharacterPart part, glm::vec3 move, glm::quat turn, glm::vec3 scale) {
        Rest& rest = parts_[static_cast<int>(part)];
        Transform* t = rest.transform.Get();
        if (!t) return;
        t->localPosition = rest.position + move;
        t->localRotation = rest.rotation * turn;
        t->localScale = rest.scale * scale;
    };
    const float squash = c(RigChannel::Squash);
    pose(CharacterPart::Body, {0.0f, c(RigChannel::Bob), 0.0f},
         About(kX, c(RigChannel::Pitch)) * About(kZ, c(RigChannel::Lean)),
         {1.0f + squash * 0.5f, 1.0f - squash, 1.0f + squash * 0.5f});
    pose(CharacterPart::Head, {},
         About(kY, c(RigChannel::HeadTurn)) * About(kX, c(RigChannel::HeadNod)) *
             About(kZ, c(RigChannel::HeadTilt)),
         glm::vec3(1.0f));
    // A limb hangs down from its joint: a turn about z takes the left arm (on +x) out to its side,
    // one about -x takes a limb forward. The arm goes out first, so that an arm brought in and then
    // forward meets the other in front (a clap).
    pose(CharacterPart::LeftArm, {},
         About(kX, -c(RigChannel::LeftArmSwing)) * About(kZ, c(RigChannel::LeftArmRaise)), glm::vec3(1.0f));
    pose(CharacterPart::RightArm, {},
         About(kX, -c(RigChannel::RightArmSwing)) * About(kZ, -c(RigChannel::RightArmRaise)),
         glm::vec3(1.0f));
    pose(CharacterPart::LeftLeg, {}, About(kX, -c(RigChannel::LeftLegSwing)), glm::vec3(1.0f));
    pose(CharacterPart::RightLeg, {}, About(kX, -c(RigChannel::RightLegSwing)), glm::vec3(1.0f));
}

}  // namespace nest
