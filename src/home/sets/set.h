#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace nest {

class Camera;

/// Base of every place of the main scene (home, board, vacation, daydream, card flip): one is
/// visible at a time, and each announces when it opens and closes.
class Set : public Component {
public:
    using OnOpenedDelegate = Event<>;
    using OnClosedDelegate = Event<>;

    /// The camera that renders this set; scene switching and the board read screen positions from it.
    Handle<nest::Camera> Camera;
    OnOpenedDelegate OnOpened;
    OnClosedDelegate OnClosed;

    /// Activates the set's object, then raises `OnOpened`.
    virtual void Open();
    /// Deactivates the set's object, then raises `OnClosed`.
    virtual void Close();
};

}  // namespace nest
