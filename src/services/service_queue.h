#pragma once

#include <exception>
#include <functional>

#include "engine/core/life.h"
#include "engine/core/routine.h"

namespace nest {

/// Delivers a service's answers on a later frame, never inside the call that asked, as a real
/// service's callbacks arrive. Answers still pending when the queue ends are dropped.
class ServiceQueue {
public:
    /// Runs `fn` on the next frame, or after `seconds` of unscaled time.
    void Later(std::function<void()> fn, double seconds = 0);

    /// A reply that `compute` answers on the next frame: its value, or its exception as the failure.
    /// `compute` runs then, so a failure switch thrown before that frame still counts.
    template <class T>
    Reply<T> Answer(std::function<T()> compute, double seconds = 0) {
        Reply<T> reply;
        Later(
            [reply, compute = std::move(compute)] {
                try {
                    reply.Resolve(compute());
                } catch (...) {
                    reply.Fail(std::current_exception());
                }
            },
            seconds);
        return reply;
    }

    Watch GetWatch() const { return life_.GetWatch(); }

private:
    Lifetime life_;
};

}  // namespace nest
