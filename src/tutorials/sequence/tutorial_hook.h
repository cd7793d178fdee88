#pragma once

#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace nest {

/// One subscription a sequence holds for a step, dropped when the step ends. Dropping an empty hook
/// does nothing, so a close may drop everything it might still hold.
class TutorialHook {
public:
    template <class Owner, class... Args>
    void Set(Event<Args...>& event, const Owner& owner, typename Event<Args...>::Fn fn) {
        Drop();
        const Subscription id = event.Add(owner, std::move(fn));
        remove_ = [&event, id] { event.Remove(id); };
    }
    void Drop() {
        if (!remove_) return;
        auto remove = std::exchange(remove_, {});
        remove();
    }
    bool Held() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

}  // namespace nest
