#pragma once

#include <cstdint>
#include <memory>

namespace nest {

/// Liveness shared between an owner and everything that watches it.
struct LifeState {
    bool alive = true;
    std::uint32_t generation = 0;  // bumped when a pooled object is handed out again
};

/// A view of an owner's life: reads as ended once the owner is destroyed or reused.
///
/// It shares the small state rather than watching it weakly: the owner marks the state ended when
/// it goes, and reading a shared state needs no atomic lock, which matters to the handles that
/// every frame checks.
class Watch {
public:
    Watch() = default;
    explicit Watch(const std::shared_ptr<LifeState>& state) : state_(state), generation_(state->generation) {}

    bool Alive() const { return state_ && state_->alive && state_->generation == generation_; }
    /// Watches the same owner (of any generation).
    bool SameOwner(const Watch& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<const LifeState> state_;
    std::uint32_t generation_ = 0;
};

/// Owns a life: whatever watches it ends when this is ended or destroyed.
class Lifetime {
public:
    Lifetime() : state_(std::make_shared<LifeState>()) {}
    ~Lifetime() { state_->alive = false; }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch GetWatch() const { return Watch(state_); }
    bool Alive() const { return alive_; }
    void End() {
        alive_ = false;
        state_->alive = false;
    }
    /// Ends every watch taken so far but keeps the owner alive (a pooled copy handed out again).
    void Renew() { ++state_->generation; }

private:
    std::shared_ptr<LifeState> state_;
    bool alive_ = true;  // the owner's own copy, read without going to the shared state
};

}  // namespace nest
