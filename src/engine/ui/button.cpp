#include "engine/ui/button.h"

namespace nest {

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) OnClick();
}

}  // namespace nest
