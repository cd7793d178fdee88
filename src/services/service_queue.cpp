#include "services/service_queue.h"

#include "engine/core/app.h"
#include "engine/core/timers.h"

namespace nest {

void ServiceQueue::Later(std::function<void()> fn, double seconds) {
    // Unscaled, so that a paused game (time scale 0) still hears from its services.
    App::Current().GetTimers().After(*this, seconds, std::move(fn), true);
}

}  // namespace nest
