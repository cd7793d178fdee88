#include "economy/tasks/task_controller.h"

#include "online/ab/ab_data.h"

namespace nest {

void TaskController::Reset() {
    // TODO(economy): drop the open main trackings.
    if (ABData* ab = GetComponent<ABData>()) ab->SetGameValues();
}

}  // namespace nest
