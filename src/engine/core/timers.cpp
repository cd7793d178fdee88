/*
 * Ticks timers whose state is shared between the list and weak handles, so a handle may outlive
 * its timer and then does nothing. Killing only sets a flag; Update skips flagged timers and
 * sweeps them out at its end. Timers listed during a tick wait in a second list until the sweep is
 * over.
 */
#include "engine/core/timers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/event.h"

namespace nest {

bool TimerHandle::Active() const {
    auto s = state_.lock();
    return s && !s->killed && s->owner.Alive();
}

void TimerHandle::Kill() const {
    if (auto s = state_.lock()) s->killed = true;
}

void TimerHandle::Restart(double seconds) const {
    auto s = state_.lock();
    if (!s) return;
    if (seconds >= 0) s->duration = seconds;
    s->elapsed = 0;
    s->killed = false;
    // Tells Update, which is still inside this timer's callback, not to wrap or kill it
    // afterwards.
    if (s->firing) s->rearmed = true;
    // A finished timer has left the list but can run again while something still holds its state;
    // one still listed must not be added twice.
    if (!s->listed && s->timers) s->timers->Relist(s);
}

void Timers::Relist(const std::shared_ptr<detail::TimerState>& state) {
    state->listed = true;
    (updating_ ? added_ : timers_).push_back(state);
}

double TimerHandle::Remaining() const {
    auto s = state_.lock();
    return s ? std::max(0.0, s->duration - s->elapsed) : 0.0;
}

Timers::~Timers() {
    // A callback may still hold a state, and Restart must not reach a list that is gone.
    for (auto& s : timers_) s->timers = nullptr;
    for (auto& s : added_) s->timers = nullptr;
}

TimerHandle Timers::Add(Watch owner, double seconds, std::function<void()> fn, bool loop, bool unscaled) {
    auto state = std::make_shared<detail::TimerState>();
    state->owner = std::move(owner);
    state->fn = std::move(fn);
    state->duration = std::max(0.0, seconds);
    state->loop = loop;
    state->unscaled = unscaled;
    state->timers = this;
    // A timer made during a tick starts with the next one, so it never fires in the frame it was made.
    Relist(state);
    return TimerHandle(state);
}

void Timers::Update(double dt, double unscaledDt) {
    updating_ = true;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        // The copy keeps the state alive through its own callback.
        auto state = timers_[i];
        if (state->killed || !state->owner.Alive()) {
            state->killed = true;
            continue;
        }
        state->elapsed += state->unscaled ? unscaledDt : dt;
        // With zero duration 0 < 0 is false, so the timer fires on its first tick.
        if (state->elapsed < state->duration) continue;
        state->firing = true;
        state->rearmed = false;
        try {
            state->fn();
        } catch (...) {
            detail::ReportListenerException("timer");
        }
        state->firing = false;
        if (state->killed || state->rearmed) continue;
        // Whole missed periods are dropped and the remainder kept: with duration 0.5 and elapsed
        // 1.25, two periods go and 0.25 stays. It fires once per tick, however many periods
        // passed.
        if (state->loop && state->duration > 0)
            state->elapsed -= state->duration * std::floor(state->elapsed / state->duration);
        else if (state->loop)
            state->elapsed = 0;
        else
            state->killed = true;
    }
    updating_ = false;
    std::erase_if(timers_, [](const auto& s) {
        if (!s->killed && s->owner.Alive()) return false;
        s->listed = false;
        return true;
    });
    for (auto& s : added_) timers_.push_back(std::move(s));
    added_.clear();
}

}  // namespace nest
