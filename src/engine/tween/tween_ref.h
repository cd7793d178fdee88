#pragma once

#include "engine/tween/tween_controls.h"

namespace nest {

/// A handle to one tween, from `Tweens`: `tweens.Scale(obj, 1.35f, 0.15f).SetEase(Ease::OutBack)`.
/// Copy it freely; it reads as dead once the tween is killed, completed or gone with its target,
/// and calling on a dead one does nothing.
class TweenRef : public detail::TweenControls<TweenRef> {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<detail::TweenNode> node) : TweenControls(std::move(node)) {}

    /// `overshoot` shapes the back curves only.
    TweenRef& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        return Set([&](detail::TweenNode& n) {
            n.ease = ease;
            n.overshoot = overshoot;
        });
    }
    /// The end given is an offset from the start value.
    TweenRef& SetRelative(bool relative = true) {
        return Set([&](detail::TweenNode& n) { n.relative = relative; });
    }
    /// Plays from the value given to the current one, jumping to the given one at once. Set
    /// `SetRelative` before it.
    TweenRef& From() {
        return Set([](detail::TweenNode& n) { n.From(); });
    }
};

}  // namespace nest
