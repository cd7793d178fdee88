#pragma once

#include "engine/core/event.h"
#include "foundation/framework/singleton.h"

namespace nest {

/// The player's age: level data, the age-up and its event.
// TODO(economy): level data, CanLevelUp and the age-up sequence.
class LevelController : public Singleton<LevelController> {
public:
    /// Raised once per age-up, after the new task list is in place.
    Event<> OnLevelUp;

    /// The authored age of the player's current level; 0 until the level data exists.
    static int GetAge() { return 0; }
    /// The age of the next level; 0 when there is none.
    static int GetNextAge() { return 0; }
    /// The age of level `level`.
    static int GetAgeOf(int /*level*/) { return 0; }
    static int LevelCount() { return 1; }
    /// Whether every upgrade of the room is bought, so that the player can age up.
    static bool CanLevelUp() { return false; }
    /// Drops every listener of `OnLevelUp` (before a scene change).
    void ResetDelegate() { OnLevelUp.Clear(); }
};

}  // namespace nest
