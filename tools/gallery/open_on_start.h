#pragma once

#include <functional>

#include "engine/core/component.h"

namespace nest {

/// Opens a gallery page's screen once everything has woken, as the game does after its scene starts.
class OpenOnStart : public Component {
public:
    std::function<void()> open;

protected:
    void Start() override { open(); }
};

}  // namespace nest
