#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class CanvasGroup;
class Text;

/// One counter of the top bar: the number of a wallet and whether it takes presses.
class CurrencyUI : public Component {
public:
    Handle<Text> CurrencyText;
    /// The counter's input group; taken from its own object when not set.
    Handle<CanvasGroup> cg;

    /// Shows `total` (the signature of the wallet events).
    void UpdateText(int delta, int total);
    void ToggleText(bool show);
    void DisableInput();
    void EnableInput();

protected:
    void Start() override;
};

}  // namespace nest
