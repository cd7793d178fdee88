#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/tween/sequence_ref.h"
#include "foundation/kit/kit_button.h"

namespace nest {

class CanvasGroup;
class Image;
class Object;
class RectTransform;
class RoundedRect;
class Text;

struct PopupSpec {
    std::string title;
    /// The cream panel's size; the ribbon rises above it.
    glm::vec2 size{900, 1000};
    bool closeButton = true;
};

/// A built popup: a dim over everything behind it that takes every tap, and on it a cream panel with
/// a ribbon title, a close button at its top-right corner and a body for the screen's content.
struct PopupFrame {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<CanvasGroup> group;  // the whole popup: fades, and takes no presses while it closes
    Handle<Image> dim;
    Handle<CanvasGroup> dimGroup;
    Handle<RectTransform> panel;     // scaled by the open and close animations
    Handle<RoundedRect> panelShape;  // the border and the rim inside it
    Handle<RoundedRect> panelFace;   // the cream inside the rim
    Handle<CanvasGroup> panelGroup;
    Handle<Image> ribbon;
    Handle<Text> title;
    KitButton close;  // empty when built without
    /// The room inside the panel below the ribbon, padded from the border.
    Handle<RectTransform> body;
};

/// Builds a popup stretched over `parent` (a screen's canvas), shown open and still.
PopupFrame BuildPopup(RectTransform& parent, const PopupSpec& spec);
/// Pops the panel in with an overshoot while the dim fades in, then gives the title a nudge.
SequenceRef PlayPopupOpen(const PopupFrame& popup);
/// Shrinks and fades the popup out, locked against presses; `done` runs once it is gone from view.
SequenceRef PlayPopupClose(const PopupFrame& popup, std::function<void()> done = {});

}  // namespace nest
