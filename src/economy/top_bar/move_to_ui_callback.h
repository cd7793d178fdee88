#pragma once

#include <functional>
#include <vector>

namespace nest {

/// The handlers that run when a flying icon lands, in the order they were added.
class MoveToUICallback {
public:
    using OnFinalDooberCompleteDelegate = std::function<void()>;

    MoveToUICallback() = default;
    explicit MoveToUICallback(OnFinalDooberCompleteDelegate handler) { AddCallback(std::move(handler)); }

    void AddCallback(OnFinalDooberCompleteDelegate handler) {
        if (handler) callback_.push_back(std::move(handler));
    }
    bool Empty() const { return callback_.empty(); }
    /// Runs every handler once, in order.
    void Invoke() const {
        for (const auto& handler : callback_) handler();
    }

private:
    std::vector<OnFinalDooberCompleteDelegate> callback_;
};

}  // namespace nest
