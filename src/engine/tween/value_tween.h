#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/tween/tween_node.h"

namespace nest::detail {

/// Tweens one value read and written through a getter and a setter, straight from start to end or
/// along a shape (an arc, a path, a punch).
template <class T>
class ValueTween final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    /// The value at eased progress `e` between `start` and `end`; `e` may leave [0, 1].
    using Shape = std::function<T(const T& start, const T& end, float e)>;

    ValueTween(Getter get, Setter set, T end, Shape shape = {})
        : get_(std::move(get)), set_(std::move(set)), given_(std::move(end)), shape_(std::move(shape)) {}

protected:
    void UseFrom() override { from_ = true; }
    void Setup() override {
        const T current = get_();
        const T given = relative ? T(current + given_) : given_;
        start_ = from_ ? given : current;
        end_ = from_ ? current : given;
    }
    void Render(int, double, float t, bool) override {
        // The ends are written as they are, so that no rounding drifts them.
        if (t >= 1)
            set_(end_);
        else if (t <= 0)
            set_(start_);
        else
            set_(Between(EaseValue(ease, t, overshoot)));
    }

private:
    T Between(float e) const {
        if (shape_) return shape_(start_, end_, e);
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::lround(start_ + (end_ - start_) * static_cast<double>(e)));
        else
            return start_ + (end_ - start_) * e;
    }

    Getter get_;
    Setter set_;
    T given_;
    Shape shape_;
    T start_{}, end_{};
    bool from_ = false;
};

}  // namespace nest::detail
