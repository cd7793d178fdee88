#pragma once

namespace nest {

/// What the board and the home learn of each other between visits, as a player remembers it.
struct AutoplayNotes {
    /// The cheapest upgrade price seen at home last time; INT_MAX when there was none to buy.
    int cheapestUpgrade = -1;
    /// Stars held when the home was last left.
    int starsWhenLeftHome = -1;
};

}  // namespace nest
