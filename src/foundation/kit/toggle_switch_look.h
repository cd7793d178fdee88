#pragma once

#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace nest {

class Image;
class Object;
class RectTransform;
class RoundedRect;

/// The parts of an on/off switch: a pill track whose picture changes with the state and a round knob
/// that slides along it. The switch's behaviour takes these: `track` as its icon with the two
/// sprites, `knob` as its indicator with its two places.
struct ToggleSwitchLook {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<Image> track;  // also what a press lands on
    Handle<RectTransform> knob;
    Handle<RoundedRect> knobShape;
    Sprite onSprite;
    Sprite offSprite;
    float onX = 0;  // the knob's anchored x when on, and when off
    float offX = 0;
};

/// Builds one under `parent`, centred, showing `on`.
ToggleSwitchLook BuildToggleSwitch(RectTransform& parent, bool on);

}  // namespace nest
