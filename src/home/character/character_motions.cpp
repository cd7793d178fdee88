#include "home/character/character_motions.h"

#include <algorithm>
#include <vector>

#include "home/character/character_rig.h"

namespace nest {

namespace {

using Keys = std::vector<Keyframe<float>>;
using Tracks = std::array<Keys, CharacterRig::kChannels>;
using C = RigChannel;

Keys& At(Tracks& tracks, C channel) {
    return tracks[static_cast<int>(channel)];
}

/// A smooth swing about `center` by `amplitude`, `cycles` times over `length` seconds; `quarter`
/// (0 to 3) starts it a quarter cycle on (1: at its height, 2: on its way down).
Keys Sway(float center, float amplitude, float length, int cycles, int quarter = 0) {
    static constexpr float kShape[] = {0.0f, 1.0f, 0.0f, -1.0f};
    Keys keys;
    const int steps = cycles * 4;
    for (int k = 0; k <= steps; ++k) {
        const float shape = kShape[(k + quarter) % 4];
        // Fastest through the middle, still at either end: close to a sine.
        keys.push_back({length * static_cast<float>(k) / static_cast<float>(steps),
                        center + amplitude * shape, shape == 0.0f ? Ease::OutSine : Ease::InSine});
    }
    return keys;
}

Keys Hold(float value, float length) {
    return {{0.0f, value}, {length, value}};
}

Tracks IdleTracks(std::string_view idle, float& length) {
    Tracks t;
    if (idle == "sit") {
        // A baby sitting: rocks a little, hands bob in front, feet kick in turn.
        length = 4.0f;
        At(t, C::Squash) = Sway(-0.012f, 0.012f, length, 2);
        At(t, C::Lean) = Sway(0.0f, 3.0f, length, 1);
        At(t, C::HeadTilt) = Sway(0.0f, 5.0f, length, 1, 2);
        At(t, C::HeadNod) = Sway(-2.0f, 2.0f, length, 2, 1);
        At(t, C::LeftArmSwing) = Sway(0.0f, 7.0f, length, 2);
        At(t, C::RightArmSwing) = Sway(0.0f, 7.0f, length, 2, 2);
        At(t, C::LeftLegSwing) = Sway(0.0f, 7.0f, length, 1);
        At(t, C::RightLegSwing) = Sway(0.0f, 7.0f, length, 1, 2);
    } else if (idle == "toddle") {
        // Standing unsteadily: the weight goes from foot to foot, the arms out for balance.
        length = 3.2f;
        At(t, C::Squash) = Sway(-0.01f, 0.01f, length, 2);
        At(t, C::Lean) = Sway(0.0f, 4.5f, length, 1);
        At(t, C::Bob) = Sway(0.004f, 0.004f, length, 2, 3);
        At(t, C::HeadTilt) = Sway(0.0f, 4.0f, length, 1, 2);
        At(t, C::LeftArmRaise) = Sway(14.0f, 6.0f, length, 1);
        At(t, C::RightArmRaise) = Sway(14.0f, 6.0f, length, 1, 2);
        At(t, C::LeftLegSwing) = Sway(0.0f, 3.0f, length, 1, 2);
        At(t, C::RightLegSwing) = Sway(0.0f, 3.0f, length, 1);
    } else {
        // Standing at ease: breathing, a small sway and the head turning a little.
        length = 4.0f;
        At(t, C::Squash) = Sway(-0.01f, 0.01f, length, 2);
        At(t, C::Lean) = Sway(0.0f, 1.5f, length, 1);
        At(t, C::HeadTilt) = Sway(0.0f, 3.5f, length, 1, 1);
        At(t, C::HeadNod) = Sway(0.0f, 1.5f, length, 2);
        At(t, C::HeadTurn) = Sway(0.0f, 4.0f, length, 1);
        At(t, C::LeftArmRaise) = Hold(4.0f, length);
        At(t, C::RightArmRaise) = Hold(4.0f, length);
        At(t, C::LeftArmSwing) = Sway(0.0f, 3.0f, length, 1);
        At(t, C::RightArmSwing) = Sway(0.0f, 3.0f, length, 1, 2);
    }
    return t;
}

/// The idle's first value of every channel: where a fidget starts and ends.
std::array<float, CharacterRig::kChannels> FirstPose(const Tracks& idle) {
    std::array<float, CharacterRig::kChannels> pose{};
    for (int i = 0; i < CharacterRig::kChannels; ++i)
        if (!idle[i].empty()) pose[i] = idle[i].front().value;
    return pose;
}

Tracks FidgetTracks(std::string_view fidget, const std::array<float, CharacterRig::kChannels>& base,
                    float& length) {
    Tracks t;
    const auto b = [&base](C channel) { return base[static_cast<int>(channel)]; };
    /// Keys of one channel: from its idle value, through `middle`, back to its idle value at the end.
    const auto keys = [&](C channel, std::initializer_list<Keyframe<float>> middle, float end) {
        Keys& k = At(t, channel);
        k.push_back({0.0f, b(channel), Ease::InOutSine});
        k.insert(k.end(), middle.begin(), middle.end());
        k.push_back({end, b(channel)});
    };
    if (fidget == "clap") {
        // Hands in and forward, four claps, a happy bounce with each.
        length = 1.7f;
        for (C swing : {C::LeftArmSwing, C::RightArmSwing})
            keys(swing, {{0.25f, 62.0f}, {1.3f, 62.0f, Ease::InOutSine}}, length);
        for (C raise : {C::LeftArmRaise, C::RightArmRaise})
            keys(raise,
                 {{0.25f, 2.0f, Ease::InQuad},
                  {0.4f, -24.0f, Ease::OutQuad},
                  {0.55f, 2.0f, Ease::InQuad},
                  {0.7f, -24.0f, Ease::OutQuad},
                  {0.85f, 2.0f, Ease::InQuad},
                  {1.0f, -24.0f, Ease::OutQuad},
                  {1.15f, 2.0f, Ease::InQuad},
                  {1.3f, -24.0f, Ease::InOutSine}},
                 length);
        keys(C::Bob,
             {{0.4f, 0.015f}, {0.55f, 0.0f}, {0.7f, 0.015f}, {0.85f, 0.0f}, {1.0f, 0.015f}, {1.3f, 0.0f}},
             length);
        keys(C::HeadNod, {{0.3f, -10.0f}, {1.3f, -8.0f, Ease::InOutSine}}, length);
        keys(C::HeadTilt, {{0.5f, 6.0f}, {1.0f, -6.0f}, {1.3f, 0.0f}}, length);
        keys(C::LeftLegSwing, {{0.4f, 14.0f}, {0.7f, 2.0f}, {1.0f, 14.0f}}, length);
        keys(C::RightLegSwing, {{0.55f, 14.0f}, {0.85f, 2.0f}, {1.15f, 14.0f}}, length);
    } else if (fidget == "wave") {
        // The right arm up high, waving, with a wobble and a tilt of the head towards it.
        length = 1.9f;
        keys(C::RightArmRaise,
             {{0.3f, 150.0f, Ease::InOutSine},
              {0.5f, 125.0f, Ease::InOutSine},
              {0.7f, 160.0f, Ease::InOutSine},
              {0.9f, 125.0f, Ease::InOutSine},
              {1.1f, 160.0f, Ease::InOutSine},
              {1.3f, 125.0f, Ease::InOutSine},
              {1.5f, 150.0f, Ease::InOutSine}},
             length);
        keys(C::RightArmSwing, {{0.3f, 15.0f}, {1.5f, 15.0f, Ease::InOutSine}}, length);
        keys(C::LeftArmRaise, {{0.35f, 22.0f}, {1.5f, 22.0f, Ease::InOutSine}}, length);
        keys(C::Lean, {{0.35f, 5.0f}, {0.9f, 3.0f}, {1.5f, 5.0f, Ease::InOutSine}}, length);
        keys(C::HeadTilt, {{0.35f, -8.0f}, {1.5f, -8.0f, Ease::InOutSine}}, length);
        keys(C::HeadNod, {{0.35f, -6.0f}, {1.5f, -6.0f, Ease::InOutSine}}, length);
        keys(C::Bob, {{0.2f, 0.012f, Ease::InOutSine}, {0.45f, 0.0f}, {1.5f, 0.0f}}, length);
    } else if (fidget == "hop") {
        // Down, up with both arms high, a squashy landing.
        length = 1.3f;
        keys(C::Squash,
             {{0.16f, 0.1f, Ease::OutQuad},
              {0.3f, -0.06f, Ease::InOutSine},
              {0.56f, 0.0f, Ease::InQuad},
              {0.64f, 0.12f, Ease::OutBack},
              {0.95f, 0.0f}},
             length);
        keys(C::Hop, {{0.16f, 0.0f, Ease::OutQuad}, {0.38f, 0.15f, Ease::InQuad}, {0.6f, 0.0f}}, length);
        for (C raise : {C::LeftArmRaise, C::RightArmRaise})
            keys(raise, {{0.16f, -4.0f, Ease::OutBack}, {0.4f, 150.0f}, {0.8f, 140.0f, Ease::InOutSine}},
                 length);
        for (C swing : {C::LeftArmSwing, C::RightArmSwing})
            keys(swing, {{0.4f, 20.0f}, {0.8f, 20.0f, Ease::InOutSine}}, length);
        for (C leg : {C::LeftLegSwing, C::RightLegSwing})
            keys(leg, {{0.16f, 0.0f}, {0.38f, -14.0f}, {0.6f, 0.0f}}, length);
        keys(C::HeadNod, {{0.16f, 6.0f}, {0.4f, -12.0f}, {0.7f, 4.0f}, {1.0f, 0.0f}}, length);
    } else if (fidget == "twirl") {
        // Arms out like wings, a full turn on the spot with a little lift.
        length = 1.6f;
        keys(C::Spin, {{0.15f, -10.0f, Ease::InOutQuad}, {1.2f, 360.0f, Ease::OutBack}}, length);
        for (C raise : {C::LeftArmRaise, C::RightArmRaise})
            keys(raise, {{0.25f, 80.0f}, {1.2f, 75.0f, Ease::InOutSine}}, length);
        keys(C::Hop, {{0.3f, 0.0f, Ease::OutQuad}, {0.6f, 0.05f, Ease::InQuad}, {0.95f, 0.0f}}, length);
        keys(C::Lean, {{0.4f, -6.0f}, {1.0f, -6.0f}, {1.3f, 0.0f}}, length);
        keys(C::HeadTilt, {{0.4f, 10.0f}, {1.2f, 8.0f}}, length);
        keys(C::HeadNod, {{0.4f, -8.0f}, {1.2f, -6.0f}}, length);
    } else {
        // "stretch": arms up high, up on tiptoe and back a little, then a relaxed drop.
        length = 1.9f;
        for (C raise : {C::LeftArmRaise, C::RightArmRaise})
            keys(raise, {{0.45f, 165.0f, Ease::InOutSine}, {1.2f, 170.0f, Ease::InOutSine}}, length);
        keys(C::Squash, {{0.45f, -0.07f, Ease::InOutSine}, {1.2f, -0.08f, Ease::InOutSine}}, length);
        keys(C::Pitch, {{0.45f, -6.0f, Ease::InOutSine}, {1.2f, -7.0f, Ease::InOutSine}}, length);
        keys(C::HeadNod, {{0.45f, -14.0f, Ease::InOutSine}, {1.2f, -16.0f, Ease::InOutSine}}, length);
        keys(C::Hop, {{0.45f, 0.02f, Ease::InOutSine}, {1.2f, 0.025f, Ease::InOutSine}}, length);
        keys(C::Lean, {{0.8f, 4.0f, Ease::InOutSine}, {1.2f, -2.0f}}, length);
    }
    return t;
}

AnimationClip MakeClip(std::string_view name, bool loop, Tracks tracks, float length, CharacterRig& rig) {
    AnimationClip clip{std::string(name), loop};
    for (int i = 0; i < CharacterRig::kChannels; ++i) {
        // Every clip drives every channel, so nothing stays where the last clip left it.
        Keys keys = tracks[i].empty() ? Hold(0.0f, length) : std::move(tracks[i]);
        const auto channel = static_cast<RigChannel>(i);
        clip.Property([&rig, channel](float value) { rig.Set(channel, value); }, std::move(keys));
    }
    return clip;
}

}  // namespace

bool CharacterMotions::IsIdle(std::string_view name) {
    return std::find(kIdles.begin(), kIdles.end(), name) != kIdles.end();
}

bool CharacterMotions::IsFidget(std::string_view name) {
    return std::find(kFidgets.begin(), kFidgets.end(), name) != kFidgets.end();
}

AnimationClip CharacterMotions::Idle(std::string_view idle, CharacterRig& rig) {
    float length = 0.0f;
    Tracks tracks = IdleTracks(idle, length);
    return MakeClip(kIdleClip, true, std::move(tracks), length, rig);
}

AnimationClip CharacterMotions::Fidget(std::string_view fidget, std::string_view idle, CharacterRig& rig) {
    float idleLength = 0.0f;
    const auto base = FirstPose(IdleTracks(idle, idleLength));
    float length = 0.0f;
    Tracks tracks = FidgetTracks(fidget, base, length);
    for (int i = 0; i < CharacterRig::kChannels; ++i)
        if (tracks[i].empty()) tracks[i] = Hold(base[i], length);
    return MakeClip(kFidgetClip, false, std::move(tracks), length, rig);
}

}  // namespace nest
