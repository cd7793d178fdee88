#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/ui/raycast_result.h"

namespace nest {

class Camera;
class Object;

/// What the event system knows of one pointer (the mouse, or one finger), handed to the handlers.
/// Positions are window pixels with y down.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0, 0};
    glm::vec2 pressPosition{0, 0};
    /// Movement since the previous event of this pointer.
    glm::vec2 delta{0, 0};

    /// What is under the pointer now (refreshed before each delivery).
    RaycastResult current;
    /// Where a press on the world landed, and through which camera, for dragging on the world.
    glm::vec3 pressWorldPoint{0, 0, 0};
    Handle<Camera> pressCamera;

    /// The object the pointer is over, the one it pressed (which hears the release) and the one
    /// it drags.
    Handle<Object> pointerEnter;
    Handle<Object> pointerPress;
    Handle<Object> pointerDrag;
    bool held = false;
    bool dragging = false;
    /// Still a tap: released over the pressed object, it clicks.
    bool eligibleForClick = false;

    /// The objects the pointer has entered, from the innermost out.
    std::vector<Handle<Object>> hovered;
};

}  // namespace nest
