/*
 * Turns a pointer's press into either a click or a drag of its object. A press starts a routine
 * that feeds the pointer's position to `Step` each frame, and the release feeds it once more
 * before choosing the event to raise. `MouseUp`, `HasMoved` and `dragStarted_` carry the press
 * between these calls.
 */
#include "board/pieces/object_click_drag.h"

#include <vector>

#include "board/grid/board_layout.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/framework/ui_controller.h"

namespace nest {

void ObjectClickDrag::Start() {
    OnClicked.Add(*this, [] { HapticController::Haptic(HapticType::Light, 0.1f, false); });
    OnDragEnd.Add(*this, [] { HapticController::Haptic(HapticType::Light, 0.1f, false); });
    if (!Renderer && !GetObject().Children().empty())
        Renderer = GetObject().Children().front()->GetComponent<SpriteRenderer>();
}

void ObjectClickDrag::OnDisable() {
    // Taken off the board while held: the press is over.
    if (lifted_) SetDragOrder(false);
    // Ends the loop in `Hold` and makes a late `OnPointerUp` return early, so this press raises no
    // click or drag end.
    MouseUp = true;
    HasMoved = false;
    dragStarted_ = false;
}

void ObjectClickDrag::OnPointerDown(PointerEventData& data) {
    if (UIController::IsPointerOverUIObject()) return;
    MouseUp = false;
    HasMoved = false;
    dragStarted_ = false;
    MouseDownPos = data.position;
    pointerId_ = data.pointerId;
    pressCamera_ = Camera ? Camera : data.pressCamera;
    HapticController::Haptic(HapticType::Selection, 0.1f, false);
    hold_.Stop();
    hold_ = StartRoutine(Hold(*this, data.pointerId));
}

Routine<> ObjectClickDrag::Hold(Handle<ObjectClickDrag> self, int pointerId) {
    // The handle is tested again after each wait, since the object may be gone by then.
    while (self && !self->MouseUp) {
        if (const PointerEventData* pointer = App::Current().GetEventSystem().Pointer(pointerId))
            self->Step(pointer->position);
        co_await NextFrame();
    }
}

void ObjectClickDrag::Step(glm::vec2 screen) {
    if (nest::Camera* camera = pressCamera_.Get()) {
        camera->ScreenRay(screen, ray.origin, ray.direction);
        const glm::vec3 point = ray.origin + ray.direction;
        CurrPosition = {point.x, point.y, -1.0f};
    }
    if (!HasMoved) {
        // Until this passes, a release still counts as a click. Once passed it is not tested
        // again, so dragging back to the start stays a drag.
        if (glm::distance(screen, MouseDownPos) < DragSensitivity || LockMovement) return;
        HasMoved = true;
    }
    if (IgnoresDrag) return;
    if (!dragStarted_) {
        dragStarted_ = true;
        SetDragOrder(true);
        OnDragStart();
        // A listener refuses the drag by clearing `HasMoved`; the lift is then undone and the
        // object stays where it is.
        if (!HasMoved) {
            dragStarted_ = false;
            SetDragOrder(false);
            return;
        }
    }
    GetTransform().SetPosition(CurrPosition);
}

void ObjectClickDrag::OnPointerUp(PointerEventData& data) {
    if (MouseUp) return;
    // The last move counts: a flick that crossed the threshold this frame is a drag.
    Step(data.position);
    hold_.Stop();
    const bool moved = HasMoved;
    const bool dragged = dragStarted_;
    HasMoved = false;
    MouseUp = true;
    dragStarted_ = false;
    if (moved) {
        if (!dragged) return;
        SetDragOrder(false);
        // `IgnoresDrag` may have been set in mid-drag, in which case the drag ends as cancelled.
        if (!IgnoresDrag)
            OnDragEnd();
        else
            OnDragCancelled();
    } else if (!IgnoresClick) {
        OnClicked();
    }
}

void ObjectClickDrag::SetDragOrder(bool dragged) {
    // The lift is relative, so it must be applied and removed exactly once: with a lift of 10,
    // layer 3 goes to 13 and back, but a second removal would give -7.
    if (dragged == lifted_) return;
    lifted_ = dragged;
    std::vector<SpriteRenderer*> renderers;
    GetObject().GetComponentsInChildren(renderers, true);
    for (SpriteRenderer* renderer : renderers) renderer->sortingLayer += dragged ? kDragLift : -kDragLift;
}

}  // namespace nest
