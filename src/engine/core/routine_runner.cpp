/*
 * Drives started coroutines from the frame loop. Start takes over the root frame and runs it to
 * its first wait; the awaiter notes in RoutineState what it waits for, and the two resume passes
 * test that with Ready and call Step again. Returning, throwing and being stopped all end in
 * Finish, which destroys the frame, and Compact later drops the entry.
 */
#include "engine/core/routine_runner.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"

namespace nest {

namespace detail {
// Awaiters hold no reference to the app, so they read the frame and clocks of the current one when
// they suspend.
long long RoutineClock::Frame() {
    return App::Current().FrameCount();
}
double RoutineClock::GameTime() {
    return App::Current().GetClock().GameTime();
}
double RoutineClock::RealTime() {
    return App::Current().GetClock().UnscaledTime();
}
}  // namespace detail

using detail::RoutineState;
using detail::WaitKind;

RoutineRunner::~RoutineRunner() {
    StopAll();
}

RoutineHandle RoutineRunner::Start(Component* host, Routine<void> routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<RoutineState>();
    auto handle = routine.Release();
    // Must be set before the first resume: each awaiter reaches the state through the promise. The
    // frame has run nothing yet, as it suspends initially.
    handle.promise().state = state.get();
    state->root = handle;
    state->current = handle;
    state->hostComponent = host;
    if (host) state->host = host->GetWatch();
    // Listed before its first step, so that StopHostedBy can find it if that step deactivates the
    // host.
    routines_.push_back(state);
    Step(state);
    return RoutineHandle(state);
}

void RoutineRunner::Step(const std::shared_ptr<RoutineState>& state) {
    if (state->stopped || state->finished) return;
    state->running = true;
    // The old wait is cleared before resuming, because the coroutine writes its next one during
    // the resume.
    state->wait = WaitKind::None;
    state->condition = nullptr;
    state->reply.reset();
    state->current.resume();
    state->running = false;
    if (state->finished || state->stopped) Finish(*state);
}

void RoutineRunner::Finish(RoutineState& state) {
    if (!state.root) return;
    // The stored handle has lost its type; Start accepts only Routine<void>, which makes this
    // promise type the right one.
    auto root = std::coroutine_handle<detail::Promise<void>>::from_address(state.root.address());
    // Copied out first, since the promise dies with the frame.
    std::exception_ptr error = state.finished ? root.promise().error : nullptr;
    // Cleared before destroy, so a destructor in the frame that stops this routine again finds
    // nothing to do. Destroying the root also destroys the routines it awaits, whose frames its
    // locals own.
    state.root = {};
    state.current = {};
    state.finished = true;
    state.stopped = true;
    root.destroy();
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            detail::ReportListenerException("routine");
        }
    }
}

void RoutineRunner::Stop(RoutineState& state) {
    if (state.finished && !state.root) return;
    state.stopped = true;
    // A frame can't be destroyed while it executes, so a routine stopping itself is only marked
    // and Step finishes it at its next wait.
    if (!state.running) Finish(state);
}

void RoutineRunner::StopHostedBy(const Component& host) {
    // Called for every component that is destroyed or made inactive; most host nothing.
    const auto hosted = [&](const auto& state) { return state->hostComponent == &host; };
    if (std::none_of(routines_.begin(), routines_.end(), hosted)) return;
    auto list = routines_;
    for (auto& state : list)
        if (hosted(state)) Stop(*state);
}

void RoutineRunner::StopAll() {
    auto list = routines_;
    for (auto& state : list) Stop(*state);
    routines_.clear();
}

bool RoutineRunner::Ready(RoutineState& s, bool endOfFrame) {
    if (endOfFrame) return s.wait == WaitKind::EndOfFrame;
    const long long frame = App::Current().FrameCount();
    // A wait begun in frame 10 is ready in frame 11 at the earliest, even for zero seconds.
    // Replies don't record waitFrame, so they are exempt.
    if (frame <= s.waitFrame && s.wait != WaitKind::Reply) return false;
    const Clock& clock = App::Current().GetClock();
    switch (s.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return clock.GameTime() >= s.waitUntil;
        case WaitKind::RealSeconds:
            return clock.UnscaledTime() >= s.waitUntil;
        case WaitKind::Reply:
            return s.reply && s.reply->done;
        case WaitKind::Condition:
            try {
                return !s.condition || s.condition();
            } catch (...) {
                detail::ReportListenerException("routine condition");
                Stop(s);
                return false;
            }
        case WaitKind::None:
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineRunner::ResumeAfterUpdate() {
    auto list = routines_;
    for (auto& state : list) {
        if (state->stopped || state->finished) continue;
        // The watch is tested first: the component pointer may be used only while its host is
        // alive.
        if (state->hostComponent &&
            (!state->host.Alive() || !state->hostComponent->GetObject().ActiveInHierarchy())) {
            Stop(*state);
            continue;
        }
        if (Ready(*state, false)) Step(state);
    }
    Compact();
}

void RoutineRunner::ResumeAtEndOfFrame() {
    auto list = routines_;
    // Each entry of the copy is visited once, so a routine that awaits EndOfFrame again here waits
    // for the next pass.
    for (auto& state : list)
        if (!state->stopped && !state->finished && Ready(*state, true)) Step(state);
    Compact();
}

void RoutineRunner::Compact() {
    // A stopped routine that is still running keeps its root, and so its entry, until Step has
    // finished it.
    std::erase_if(routines_, [](const auto& s) { return s->finished && !s->root; });
}

bool RoutineHandle::Running() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

void RoutineHandle::Stop() const {
    auto s = state_.lock();
    // A handle may outlive the app, and then there is no runner to ask.
    if (!s || !App::Exists()) return;
    App::Current().GetRoutines().Stop(*s);
}

}  // namespace nest
