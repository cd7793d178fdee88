#pragma once

namespace nest {

/// What holds a piece back. Stored in saves as its number.
enum class LockState : int {
    None = 0,
    /// Under a web: visible, cannot be dragged, can be merged onto.
    Web = 1,
    /// Hidden and locked; becomes `Web` when a merge happens next to it.
    Blocked = 2,
    /// Under a progress cloud, hidden until the player's age opens the cloud.
    Progress = 3,
    /// Flying in from the reward stack, or waiting there.
    Reward = 4,
    /// A chest while it unlocks.
    TimeLocked = 5,
    /// A bubble that pops into coins unless it is opened.
    Bubble = 6,
    /// In the off-board storage, or flying in from it.
    Storage = 7,
};

}  // namespace nest
