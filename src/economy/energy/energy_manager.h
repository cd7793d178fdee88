#pragma once

#include "engine/core/app.h"
#include "engine/core/event.h"

namespace nest {

/// Spends, grants and refills energy, in the save of the board in play, and decides what running out
/// of it opens: the refill screen or a flash sale of energy offers.
class EnergyManager {
public:
    using EnergyChangedDelegate = Event<int /*amount*/, int /*newTotal*/>;
    using InfiniteEnergyDelegate = Event<bool /*status*/>;
    using OnUnavailableEnergyRequestedDelegate = Event<int /*requestedEnergy*/, int /*totalEnergy*/>;

    /// Units given or spent, and the balance after the change.
    static EnergyChangedDelegate& OnEnergyChanged() { return S().onEnergyChanged; }
    static InfiniteEnergyDelegate& OnInfiniteEnergy() { return S().onInfiniteEnergy; }
    /// Raised on the main board when a spend finds too little energy (never on the event board).
    static OnUnavailableEnergyRequestedDelegate& OnUnavailableEnergyRequested() {
        return S().onUnavailableEnergyRequested;
    }

    /// The energy of the board in play: the event board's while it is played, else the main save's.
    static int Energy();
    /// No event, no save.
    static void SetEnergy(int value);
    /// Whether energy is infinite now; not saved, rebuilt by the energy counter when it starts.
    static bool Infinite() { return S().infinite; }

    /// True when the balance covers `amount` or energy is infinite; otherwise false, after opening the
    /// refill screen or a flash sale when the player may have one.
    static bool CanUse(int amount);
    /// Spends without checking (callers test `CanUse` first); while infinite the balance stays.
    static void Use(int amount);
    /// Adds energy with no cap, raises `OnEnergyChanged` and writes the board's save.
    static void Give(int amount);
    static void DebugSetEnergy(int amt);
    /// Starts infinite energy for `mins` minutes, or extends the running period by that much.
    static void SetupInfiniteTimestamp(int mins);
    static void SetInfiniteEnergy(bool status);
    /// Whether running out on the main board should offer the next flash sale.
    static bool ShouldShowSale();
    /// Starts the next main-board flash sale for a day and shows its offer.
    static void GiveFlashEnergyOffer();
    /// Clears the three events (before a scene change).
    static void ResetDelegates();

private:
    struct State {
        EnergyChangedDelegate onEnergyChanged;
        InfiniteEnergyDelegate onInfiniteEnergy;
        OnUnavailableEnergyRequestedDelegate onUnavailableEnergyRequested;
        bool infinite = false;
    };
    static State& S() { return App::Current().Static<State>(); }
};

}  // namespace nest
