#pragma once

#include "engine/core/app.h"
#include "engine/core/event.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"

namespace nest {

/// Spends, grants and refills energy, in the save of the board in play.
// TODO(economy): the balance, spending, refills, infinite energy and the flash sale.
class EnergyManager {
public:
    using EnergyChangedDelegate = Event<int /*amount*/, int /*newTotal*/>;
    using InfiniteEnergyDelegate = Event<bool /*status*/>;
    using OnUnavailableEnergyRequestedDelegate = Event<int /*requestedEnergy*/, int /*totalEnergy*/>;

    static EnergyChangedDelegate& OnEnergyChanged() { return S().onEnergyChanged; }
    static InfiniteEnergyDelegate& OnInfiniteEnergy() { return S().onInfiniteEnergy; }
    /// The energy of the board in play: the event board's while it is played, else the main save's.
    static int Energy() {
        return SaveManager::IsEventBoard() ? EventsController::EventSaveData().EventBoardData.Energy
                                           : PersistentData::Data().Energy;
    }

    static OnUnavailableEnergyRequestedDelegate& OnUnavailableEnergyRequested() {
        return S().onUnavailableEnergyRequested;
    }

    /// Clears the three events (before a scene change).
    static void ResetDelegates() {
        State& state = S();
        state.onEnergyChanged.Clear();
        state.onInfiniteEnergy.Clear();
        state.onUnavailableEnergyRequested.Clear();
    }

private:
    struct State {
        EnergyChangedDelegate onEnergyChanged;
        InfiniteEnergyDelegate onInfiniteEnergy;
        OnUnavailableEnergyRequestedDelegate onUnavailableEnergyRequested;
    };
    static State& S() { return App::Current().Static<State>(); }
};

}  // namespace nest
