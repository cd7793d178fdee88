#pragma once

#include <functional>

#include "engine/core/component.h"

namespace nest {

/// Tells a service when the game goes to the background and comes back. Put on the services' own
/// object, which exists before any scene's, it hears a change before any object of the game does.
class FocusWatcher : public Component {
public:
    std::function<void(bool focused)> onFocus;

protected:
    void OnFocus(bool focused) override {
        if (onFocus) onFocus(focused);
    }
};

}  // namespace nest
