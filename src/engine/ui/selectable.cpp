/*
 * Follows one pointer from press to release and turns it into the sunken, darkened look. A press
 * stores its pointer id, and the up, enter and exit handlers ignore other ids, so a second finger
 * can't release or shift the control. The handlers set their flags and then call UpdateLook, which
 * applies or undoes the look when it differs from sunk_.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace nest {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable() || pressed_) return;
    pressed_ = over_ = true;
    pointer_ = data.pointerId;
    UpdateLook();
    OnPressed();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.pointerId != pointer_) return;
    pressed_ = false;
    pointer_ = -1;
    UpdateLook();
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    if (data.pointerId != pointer_) return;
    over_ = true;
    UpdateLook();
}

void Selectable::OnPointerExit(PointerEventData& data) {
    if (data.pointerId != pointer_) return;
    over_ = false;
    UpdateLook();
}

void Selectable::OnDisable() {
    pressed_ = false;
    pointer_ = -1;
    UpdateLook();
}

void Selectable::UpdateLook() {
    const bool sink = pressed_ && over_ && interactable;
    // The moves below are relative, so they must run once per change: a repeated sink would lower
    // the face by pressDepth again and save the darkened tint as the original.
    if (sink == sunk_) return;
    sunk_ = sink;
    if (RectTransform* face = visual.Get()) face->anchoredPosition.y += sink ? -pressDepth : pressDepth;
    if (sink) {
        Object& tinted = visual ? visual->GetObject() : GetObject();
        CanvasGroup* group = tinted.GetComponent<CanvasGroup>();
        if (!group) group = &tinted.AddComponent<CanvasGroup>();
        tintGroup_ = group;
        savedTint_ = group->tint;
        group->tint *= pressedTint;
    } else if (CanvasGroup* group = tintGroup_.Get()) {
        group->tint = savedTint_;
    }
}

}  // namespace nest
