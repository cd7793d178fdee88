#pragma once

#include <string>
#include <vector>

#include "economy/rewards/owed_reward_data.h"
#include "engine/core/app.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// Keeps the rewards that arrive a moment after their cause has been saved (a coin flight, a gift),
/// in the save of the board in play, so that a restart or a reused icon neither loses nor doubles
/// them. What is owed is written with the write that saves its cause, and leaves the save in the
/// write of its payment.
class OwedRewards {
public:
    /// Records a coming grant of `Coins`, `Gems` or `Energy` (anything else is an error and gives 0)
    /// without writing: call it before the write that saves the grant's cause. Returns its id.
    static int Owe(MergeType wallet, int amount, const std::string& source, const std::string& detail);
    /// Records a coming piece for the reward stack, without writing, like `Owe`. Returns its id.
    static int OwePiece(MergeType type, int level, const std::string& tag, const std::string& source);
    /// Grants it through its wallet (a piece: onto the reward stack) and drops it in the same write;
    /// unknown or paid ids do nothing.
    static void Pay(int id);
    static bool IsOwed(int id);
    /// Pays everything still owed in the save of the board in play (its scene has started, its board
    /// not yet filled: owed pieces become stacked records of the save, which the fill stacks).
    static void PayOutstanding();

    /// The owed record of the board in play: the event board's while it is played, else the main
    /// save's. It can be replaced with its save: use it at once.
    static OwedRewardData& Data();

private:
    /// `stackNow`: onto the reward stack in play; else into the save for the coming fill.
    static void PayPiece(int id, bool stackNow);

    struct State {
        int lastId = 0;
    };
    static State& S() { return App::Current().Static<State>(); }
};

}  // namespace nest
