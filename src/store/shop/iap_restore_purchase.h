#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

class Button;
class Text;

/// The button at the foot of the shop that asks the store for the player's earlier purchases.
class IAP_RestorePurchase : public Component {
public:
    /// How long the result stays on the button.
    static constexpr double kResultSeconds = 1.0;

    Handle<nest::Text> Text;
    Handle<nest::Button> Button;
    bool _restoring = false;

    void Setup();
    void OnPress();

private:
    static Routine<> ShowResult(Handle<IAP_RestorePurchase> self, bool success);
};

}  // namespace nest
