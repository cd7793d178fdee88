#pragma once

#include <array>
#include <string_view>

#include "engine/tween/clip.h"

namespace nest {

class CharacterRig;

/// The character's motions, made of keys on its rig's channels: an idle that loops (breathing and
/// a little sway, as a baby sitting, a toddler standing unsteadily or a child standing) and a
/// short lively fidget.
class CharacterMotions {
public:
    static constexpr std::string_view kIdleClip = "Idle";
    static constexpr std::string_view kFidgetClip = "Fidget";
    static constexpr std::array<std::string_view, 3> kIdles = {"sit", "toddle", "stand"};
    static constexpr std::array<std::string_view, 5> kFidgets = {"clap", "wave", "hop", "twirl", "stretch"};

    static bool IsIdle(std::string_view name);
    static bool IsFidget(std::string_view name);

    /// The looping clip "Idle" of the idle called `idle`, writing to `rig`.
    static AnimationClip Idle(std::string_view idle, CharacterRig& rig);
    /// The clip "Fidget" of the fidget called `fidget`; it starts and ends in the idle's first pose.
    static AnimationClip Fidget(std::string_view fidget, std::string_view idle, CharacterRig& rig);
};

}  // namespace nest
