#pragma once

#include "tools/drive/autoplay_move.h"
#include "tools/drive/autoplay_notes.h"
#include "tools/drive/autoplay_sight.h"

namespace nest {

/// How a player who never pays renovates: buys the cheapest upgrade the stars cover, takes the
/// free style, ages up when the room is finished, and goes back to the board for more stars.
class AutoplayHome {
public:
    explicit AutoplayHome(AutoplayNotes& notes) : notes_(notes) {}

    AutoplayMove Next(const AutoplaySight& sight);
    void Forget();

private:
    AutoplayNotes& notes_;
    bool styleChosen_ = false;
    int doItLooks_ = 0;
    /// The age-up view said the room is not finished; asked again after a purchase.
    bool ageUpRefused_ = false;
    int lastStars_ = -1;
    int lastLevel_ = -1;
    int tagless_ = 0;
};

}  // namespace nest
