#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/life.h"

namespace nest {

class Timers;

namespace detail {
struct TimerState {
    Timers* timers = nullptr;
    bool listed = false;
    Watch owner;
    std::function<void()> fn;
    double duration = 0;
    double elapsed = 0;
    bool loop = false;
    bool unscaled = false;
    bool killed = false;
    bool firing = false;
    bool rearmed = false;
};
}  // namespace detail

/// Lets the owner of a timer kill or re-arm it, also from inside its own callback.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<detail::TimerState> s) : state_(std::move(s)) {}
    bool Active() const;
    void Kill() const;
    /// Starts the wait again, with a new duration when one is given.
    void Restart(double seconds = -1) const;
    double Remaining() const;

private:
    std::weak_ptr<detail::TimerState> state_;
};

/// One-shot and looping timers ticked once a frame. A timer ends with its owner, fires exactly once
/// even with zero duration (on the next tick), and may be killed or re-armed inside its callback.
class Timers {
public:
    Timers() = default;
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    template <class Owner>
    TimerHandle After(const Owner& owner, double seconds, std::function<void()> fn, bool unscaled = false) {
        return Add(owner.GetWatch(), seconds, std::move(fn), false, unscaled);
    }
    template <class Owner>
    TimerHandle Every(const Owner& owner, double seconds, std::function<void()> fn, bool unscaled = false) {
        return Add(owner.GetWatch(), seconds, std::move(fn), true, unscaled);
    }
    void Update(double dt, double unscaledDt);
    std::size_t Count() const { return timers_.size(); }

private:
    friend class TimerHandle;
    void Relist(const std::shared_ptr<detail::TimerState>& state);
    TimerHandle Add(Watch owner, double seconds, std::function<void()> fn, bool loop, bool unscaled);
    std::vector<std::shared_ptr<detail::TimerState>> timers_;
    std::vector<std::shared_ptr<detail::TimerState>> added_;
    bool updating_ = false;
};

}  // namespace nest
