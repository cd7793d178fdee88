#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/platform/input.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace nest {

class App;
class Canvas;
class Graphic;
class Object;

/// Turns the frame's pointer events into calls on the pointer handlers of UI objects and world
/// colliders. UI is hit first, top-down (by canvas sort order, then from the last child back),
/// honouring canvas groups, masks and `raycastTarget`; where no UI is hit the cameras' rays find
/// the nearest collider. The object pressed keeps the pointer until it is released, and a press
/// that moves past the drag threshold becomes a drag of the nearest draggable object instead of
/// a click. Held by the application; the frame calls `Process` once, before the updates.
class EventSystem {
public:
    /// Something a tap would reach, for the driver.
    struct Target {
        std::string name;
        std::string text;          // what its graphics say, if anything
        glm::vec2 position{0, 0};  // the tap point, window pixels
        bool world = false;
    };

    explicit EventSystem(App& app);

    /// How far a press moves, in pixels, before it becomes a drag.
    float dragThreshold = 10.0f;

    void Process();

    /// UI graphics under the point, front to back.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    /// The nearest collider under the point, through the cameras (the last drawn first).
    std::optional<RaycastResult> RaycastWorld(glm::vec2 screenPoint) const;
    /// What a press at the point lands on: the front UI graphic, else the world.
    RaycastResult RaycastTop(glm::vec2 screenPoint) const;

    /// Whether the pointer (where it was last seen) is over UI.
    bool IsPointerOverUI() const;
    bool IsPointerOverUI(glm::vec2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }
    /// The state of a pointer that has been seen, or null.
    const PointerEventData* Pointer(int pointerId) const;

    /// The object with the keyboard focus (a text field), or null.
    Object* Selected() const { return selected_.Get(); }
    /// Moves the focus; the old object hears OnDeselect and the new one OnSelect.
    void SetSelected(Object* object);

    /// Every enabled UI element and world collider with a pointer handler that a tap at its
    /// centre would reach, UI first (in drawing order), then the world.
    std::vector<Target> ListTargets();

private:
    /// A UI graphic that takes hits where its clip and its shape allow.
    struct Hittable {
        Object* object;
        Graphic* graphic;
        Canvas* layer;
        glm::vec4 clip;  // screen pixels, y down
    };
    /// The graphics that take hits as things stand, front to back. A point's UI hits are those of
    /// them whose clip and shape hold it, so one list answers many points while nothing changes.
    std::vector<Hittable> Hittables() const;
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint, const std::vector<Hittable>& ui) const;
    RaycastResult RaycastTop(glm::vec2 screenPoint, const std::vector<Hittable>& ui) const;

    void Press(PointerEventData& p, glm::vec2 position);
    void Move(PointerEventData& p, glm::vec2 position);
    void Release(PointerEventData& p, bool cancelled);
    void UpdateHover(PointerEventData& p, Object* over);
    void ListUiTargets(std::vector<Target>& out, const std::vector<Hittable>& ui);
    void ListWorldTargets(std::vector<Target>& out, const std::vector<Hittable>& ui);

    App& app_;
    std::map<int, PointerEventData> pointers_;
    Handle<Object> selected_;
};

}  // namespace nest
