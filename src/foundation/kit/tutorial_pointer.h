#pragma once

#include "engine/core/handle.h"
#include "engine/tween/sequence_ref.h"

namespace nest {

class Image;
class Object;
class RectTransform;

/// The tutorial's pointing hand and the ring that spreads where it taps. The root's centre is the
/// fingertip: place it on the target. It never takes a tap itself.
struct TutorialPointer {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<Image> hand;
    Handle<Image> ring;
};

TutorialPointer BuildPointer(RectTransform& parent);
/// Taps over and over: the hand comes in, presses, the ring spreads and fades, the hand lifts.
SequenceRef PlayPointerTap(const TutorialPointer& pointer);

}  // namespace nest
