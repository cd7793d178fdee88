#pragma once

#include <memory>

#include "engine/core/app.h"
#include "events/controller/game_events.h"
#include "events/saves/event_save.h"

namespace nest {

/// Schedules the live events and keeps the save of the one now running.
// TODO(events): the scheduler, activation, rewards and clean-up; for now only the event save.
class EventsController {
public:
    /// The running event's save: the store's record, loaded on first use, so that both of its parts
    /// exist whenever a game scene runs (after a reset of progress too). It may be replaced at any
    /// time: use it at once, never keep it.
    static EventSave& EventSaveData();
    /// Puts `save` in place of the event's save (an event ended, or began afresh); does not write it.
    static void SetEventSaveData(std::shared_ptr<EventSave> save);
    /// The live event kind now running.
    // TODO(events): set by the scheduler when an event activates and ends.
    static GameEvents CurrentEvent() { return S().currentEvent; }
    static void SetCurrentEvent(GameEvents event) { S().currentEvent = event; }

private:
    struct State {
        GameEvents currentEvent = GameEvents::None;
    };
    static State& S() { return App::Current().Static<State>(); }
};

}  // namespace nest
