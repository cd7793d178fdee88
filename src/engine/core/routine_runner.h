#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace nest {

class Component;

/// Runs every started routine: resumes each once its wait is over, and ends those whose host is gone.
class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs the first step at once. `host` null: a routine of the application object.
    RoutineHandle Start(Component* host, Routine<void> routine);
    /// Stops every routine hosted by `host` (it was destroyed or made inactive).
    void StopHostedBy(const Component& host);
    void StopAll();

    /// Resumes routines whose frame, seconds, condition or reply wait is over.
    void ResumeAfterUpdate();
    /// Resumes routines waiting for the end of the frame.
    void ResumeAtEndOfFrame();
    std::size_t Count() const { return routines_.size(); }

private:
    friend class RoutineHandle;
    void Step(const std::shared_ptr<detail::RoutineState>& state);
    void Stop(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    bool Ready(detail::RoutineState& state, bool endOfFrame);
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace nest
