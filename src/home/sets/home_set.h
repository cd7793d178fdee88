#pragma once

#include "home/sets/set.h"

namespace nest {

/// The home: the room of the player's age with its camera, under the home screen.
// TODO(home): rooms, the camera moves, flashbacks and the seasonal room; for now it opens and closes
// the home screen.
class HomeSet : public Set {
public:
    using OnCameraMoveCompletedDelegate = Event<>;

    OnCameraMoveCompletedDelegate OnCameraMoveCompleted;
    /// True exactly while the seasonal event room is shown.
    bool InEvent = false;

    /// Opens the set, then the home screen.
    void Open() override;
    /// Closes the set and the home screen.
    void Close() override;
    /// Makes the room of the current age the one shown.
    void LoadRoom();
};

}  // namespace nest
