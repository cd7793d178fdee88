#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/life.h"

namespace nest {

class Component;
template <class T>
class Routine;

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition, Reply };

struct ReplyStateBase {
    virtual ~ReplyStateBase() = default;
    bool done = false;
};

/// One started routine (and the chain of routines it awaits).
struct RoutineState {
    Watch host;
    Component* hostComponent = nullptr;  // null for routines of the application object
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;  // the innermost frame, to resume
    bool stopped = false;
    bool running = false;
    bool finished = false;
    WaitKind wait = WaitKind::None;
    long long waitFrame = 0;
    double waitUntil = 0;
    std::function<bool()> condition;
    std::shared_ptr<ReplyStateBase> reply;
};

/// What an awaitable needs from the runner: the frame count and clocks.
struct RoutineClock {
    static long long Frame();
    static double GameTime();
    static double RealTime();
};

struct PromiseBase {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            PromiseBase& p = self.promise();
            if (p.continuation) {
                p.state->current = p.continuation;
                return p.continuation;
            }
            if (p.state) p.state->finished = true;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
struct Promise : PromiseBase {
    Routine<T> get_return_object();
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T Take() {
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};
template <>
struct Promise<void> : PromiseBase {
    Routine<void> get_return_object();
    void return_void() {}
    void Take() {
        if (error) std::rethrow_exception(error);
    }
};

/// Common body of the simple waits.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        RoutineState* s = h.promise().state;
        s->current = h;
        s->wait = kind;
        s->waitFrame = RoutineClock::Frame();
        if (kind == WaitKind::GameSeconds) s->waitUntil = RoutineClock::GameTime() + seconds;
        if (kind == WaitKind::RealSeconds) s->waitUntil = RoutineClock::RealTime() + seconds;
        s->condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

/// A C++20 coroutine run by the engine. Start it on a host (`Component::StartRoutine`) or await it
/// from another routine; either way its first step runs at once. Awaiting passes on its result or
/// its exception. Take parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Routine {
public:
    using promise_type = detail::Promise<T>;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
        auto& child = handle_.promise();
        child.state = parent.promise().state;
        child.continuation = parent;
        child.state->current = handle_;
        child.state->wait = detail::WaitKind::None;
        return handle_;
    }
    T await_resume() { return handle_.promise().Take(); }

    /// Releases the frame to the runner, which then owns it.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
template <class T>
Routine<T> Promise<T>::get_return_object() {
    return Routine<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Routine<void> Promise<void>::get_return_object() {
    return Routine<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

/// Lets a started routine be stopped or watched.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    /// Still running (not finished, stopped or ended with its host).
    bool Running() const;
    /// Stops it; from inside itself it ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineState> state_;
};

/// Resumes after the next frame's updates.
inline detail::WaitAwaiter NextFrame() {
    return {detail::WaitKind::NextFrame};
}
/// Resumes after this frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() {
    return {detail::WaitKind::EndOfFrame};
}
/// Resumes after `s` seconds of game time (stands still in the background, follows the time scale).
inline detail::WaitAwaiter Seconds(double s) {
    return {detail::WaitKind::GameSeconds, s};
}
/// Resumes after `s` seconds of unscaled time.
inline detail::WaitAwaiter SecondsRealtime(double s) {
    return {detail::WaitKind::RealSeconds, s};
}
/// Resumes in the first frame in which `condition` holds (checked once a frame, not at once).
/// A condition that captures anything is made into a named awaiter before the `co_await`
/// (`auto closed = While(...); co_await closed;`): GCC 12 destroys a co_await expression's
/// temporaries twice.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {detail::WaitKind::Condition, 0, std::move(condition)};
}
/// Resumes in the first frame in which `condition` no longer holds.
inline detail::WaitAwaiter While(std::function<bool()> condition) {
    return {detail::WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }};
}

/// The later answer of a service call: resolved or failed once, on the main thread. Await it in a
/// routine, or listen with `Then`.
template <class T>
class Reply {
    struct State : detail::ReplyStateBase {
        std::variant<std::monostate, T, std::exception_ptr> result;
        std::vector<std::function<void(const Reply&)>> listeners;
    };

public:
    Reply() : state_(std::make_shared<State>()) {}

    void Resolve(T value) const {
        if (state_->done) return;
        state_->result = std::move(value);
        Finish();
    }
    void Fail(std::exception_ptr error) const {
        if (state_->done) return;
        state_->result = std::move(error);
        Finish();
    }
    bool Done() const { return state_->done; }
    bool Failed() const { return state_->done && state_->result.index() == 2; }
    /// The value; rethrows the failure. Only once done.
    const T& Value() const {
        if (state_->result.index() == 2) std::rethrow_exception(std::get<2>(state_->result));
        return std::get<1>(state_->result);
    }
    /// Calls `fn` once the reply is done (at once when it already is).
    void Then(std::function<void(const Reply&)> fn) const {
        if (state_->done)
            fn(*this);
        else
            state_->listeners.push_back(std::move(fn));
    }

    bool await_ready() const noexcept { return state_->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::RoutineState* s = h.promise().state;
        s->current = h;
        s->wait = detail::WaitKind::Reply;
        s->reply = state_;
    }
    T await_resume() const { return Value(); }

private:
    void Finish() const {
        state_->done = true;
        auto listeners = std::move(state_->listeners);
        for (auto& fn : listeners) fn(*this);
    }
    std::shared_ptr<State> state_;
};

/// Marker for replies that carry no value.
struct Done {};

}  // namespace nest
