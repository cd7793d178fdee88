#pragma once

#include <cstdint>
#include <memory>

namespace nest {

/// Liveness shared between an owner and everything that watches it.
struct LifeState {
    bool alive = true;
    std::uint32_t generation = 0;  // bumped when a pooled object is handed out again
};

/// A weak view of an owner's life: reads as ended once the owner is destroyed or reused.
class Watch {
public:
    Watch() = default;
    explicit Watch(const std::shared_ptr<LifeState>& state) : state_(state), generation_(state->generation) {}

    bool Alive() const {
        auto state = state_.lock();
        return state && state->alive && state->generation == generation_;
    }
    /// Watches the same owner (of any generation).
    bool SameOwner(const Watch& other) const {
        return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
    }

private:
    std::weak_ptr<LifeState> state_;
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
    bool Alive() const { return state_->alive; }
    void End() { state_->alive = false; }
    /// Ends every watch taken so far but keeps the owner alive (a pooled copy handed out again).
    void Renew() { ++state_->generation; }

private:
    std::shared_ptr<LifeState> state_;
};

}  // namespace nest
