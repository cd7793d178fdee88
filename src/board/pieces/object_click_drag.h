#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/physics/ray.h"
#include "engine/ui/pointer_handlers.h"

namespace nest {

class Camera;
class SpriteRenderer;

/// Turns the pointer on a piece's hit area into a tap, a drag start and a drag end. A press becomes a
/// drag once the pointer has moved `DragSensitivity` screen pixels; the object then follows it.
class ObjectClickDrag : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    using ClickDelegate = Event<>;

    /// The pointer has been released since the last press.
    bool MouseUp = true;
    /// The world point under the pointer while it is held, at z = −1.
    glm::vec3 CurrPosition{0, 0, -1};
    /// Set through the board (tutorials).
    bool IgnoresClick = false;
    bool IgnoresDrag = false;
    /// The last pointer ray through the camera.
    Ray ray;
    /// Screen position of the press, pixels.
    glm::vec2 MouseDownPos{0, 0};
    float DragSensitivity = 25;
    ClickDelegate OnClicked;
    ClickDelegate OnDragStart;
    ClickDelegate OnDragEnd;
    /// A drag that had started ended without `OnDragEnd`, because drags became ignored on the way.
    /// The owner puts the object back.
    ClickDelegate OnDragCancelled;
    /// The press has become a drag.
    bool HasMoved = false;
    /// The piece may not be dragged (its lock state); its release is always a tap.
    bool LockMovement = false;
    /// The first child's sprite. While dragged, every drawing of the object is lifted over the
    /// rest of the board (`kDragLift` sorting layers).
    Handle<SpriteRenderer> Renderer;
    /// The camera the pointer is read through; the press's camera when empty.
    Handle<nest::Camera> Camera;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    /// Whether a drag is under way (its start has been raised and its end not yet).
    bool Dragging() const { return dragStarted_; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    static Routine<> Hold(Handle<ObjectClickDrag> self, int pointerId);
    /// One frame of a held press at this pointer position.
    void Step(glm::vec2 screen);
    void SetDragOrder(bool dragged);

    Handle<nest::Camera> pressCamera_;
    int pointerId_ = -1;
    bool dragStarted_ = false;
    bool lifted_ = false;
    RoutineHandle hold_;
};

}  // namespace nest
