#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"
#include "tools/drive/autoplay_board.h"
#include "tools/drive/autoplay_home.h"
#include "tools/drive/autoplay_move.h"
#include "tools/drive/autoplay_notes.h"

namespace nest {

class Driver;

/// Plays as a patient player who never pays until the player reaches a level index, only through
/// the driver's commands, and counts what each age took. It gives up, saying where, after a
/// bounded number of steps that change nothing.
class Autoplay {
public:
    /// Steps in a row that change nothing on screen before the player is stuck.
    static constexpr int kFruitlessSteps = 80;
    /// Steps without a completed request or upgrade before the player is stuck.
    static constexpr int kStepsWithoutGain = 4000;

    explicit Autoplay(Driver& driver);

    /// Plays until `levelIndex` (for the last level, until its room is finished too), or for
    /// `stepBudget` steps when that is above 0 (then the reply says "reached": false), and replies
    /// with the taps, energy and game hours of each age.
    JsonValue Run(int levelIndex, int stepBudget = 0);

private:
    struct Age {
        int levelIndex = 0;
        int taps = 0;
        int energy = 0;
        double startSeconds = 0;
        double endSeconds = 0;
    };

    /// What the tutorial playing asks for: a tap on its catcher, or what its pointer shows; none
    /// when it waits for a dialog or an ordinary move.
    static std::optional<AutoplayMove> FollowTutorial(const AutoplaySight& sight);
    /// Dialogs and pop-ups that stand in the way, or none.
    std::optional<AutoplayMove> PopUp(const AutoplaySight& sight);
    void Count(const AutoplaySight& sight);
    /// Whether every upgrade of the player's room is bought: the end of the last age.
    static bool RoomFinished();
    JsonValue Report(bool reached) const;
    JsonValue Stuck(const AutoplaySight& sight, const std::string& reason) const;

    Driver& driver_;
    AutoplayNotes notes_;
    AutoplayBoard board_;
    AutoplayHome home_;
    std::vector<Age> ages_;
    int lastEnergy_ = -1;
    std::string lastWhy_;
    std::string lastPlace_;
    int steps_ = 0;
};

}  // namespace nest
