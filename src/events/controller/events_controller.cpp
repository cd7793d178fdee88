#include "events/controller/events_controller.h"

#include <utility>

namespace nest {

EventSave& EventsController::EventSaveData() {
    return *EventSave::Load();  // the store's registry keeps it
}

void EventsController::SetEventSaveData(std::shared_ptr<EventSave> save) {
    Varnel::Database::AddReference(std::move(save));
}

}  // namespace nest
