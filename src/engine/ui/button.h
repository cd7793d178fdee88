#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace nest {

/// A control that acts when a press is released over it. A press that turns into a drag of a
/// list around it does not click.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace nest
