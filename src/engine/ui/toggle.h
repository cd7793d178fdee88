#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace nest {

/// A control that flips between on and off when clicked: the base of the game's switches.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return on_; }
    /// Sets the state; listeners hear it when it changes and `notify` holds.
    void SetIsOn(bool on, bool notify = true);

    Event<bool> OnValueChanged;

    void OnPointerClick(PointerEventData& data) override;

private:
    bool on_ = false;
};

}  // namespace nest
