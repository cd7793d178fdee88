/*
 * Stores the new state before raising the event, so listeners that query it see the new value.
 */
#include "engine/ui/toggle.h"

namespace nest {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == on_) return;
    on_ = on;
    if (notify) OnValueChanged(on_);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) SetIsOn(!on_);
}

}  // namespace nest
