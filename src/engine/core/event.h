#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/life.h"

namespace nest {

/// Identifies one subscription, for removing it.
using Subscription = std::uint64_t;

namespace detail {
/// Logs an exception that escaped a listener; defined with the log so that this header stays light.
void ReportListenerException(const char* where) noexcept;
}  // namespace detail

/// A multicast event. Listeners are called in subscription order over a snapshot taken when the raise
/// begins, so a listener added during a raise misses it and one removed during it still hears it,
/// unless its owner was destroyed meanwhile. Raises may nest. A subscription ends with its owner.
/// An exception that leaves a listener is logged and the others still run.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    /// `owner` is anything with a `GetWatch()` (a component, an object, a `Lifetime`).
    template <class Owner>
    Subscription Add(const Owner& owner, Fn fn) {
        return AddWatched(owner.GetWatch(), std::move(fn));
    }
    Subscription AddWatched(Watch owner, Fn fn) {
        auto listener = std::make_shared<Listener>(Listener{++lastId_, std::move(owner), std::move(fn)});
        listeners_.push_back(std::move(listener));
        return lastId_;
    }
    void Remove(Subscription id) {
        std::erase_if(listeners_, [id](const auto& l) { return l->id == id; });
    }
    /// Removes every subscription of `owner`.
    template <class Owner>
    void RemoveOwner(const Owner& owner) {
        Watch w = owner.GetWatch();
        std::erase_if(listeners_, [&](const auto& l) { return l->owner.SameOwner(w); });
    }
    void Clear() { listeners_.clear(); }
    bool HasListeners() const {
        for (const auto& l : listeners_)
            if (l->owner.Alive()) return true;
        return false;
    }

    void operator()(Args... args) {
        std::erase_if(listeners_, [](const auto& l) { return !l->owner.Alive(); });
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (const auto& l : snapshot) {
            if (!l->owner.Alive()) continue;
            try {
                l->fn(args...);
            } catch (...) {
                detail::ReportListenerException("event listener");
            }
        }
    }

private:
    struct Listener {
        Subscription id;
        Watch owner;
        Fn fn;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
    Subscription lastId_ = 0;
};

}  // namespace nest
