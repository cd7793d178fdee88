#pragma once

#include <functional>

#include "engine/tween/tween_controls.h"
#include "engine/tween/tween_ref.h"

namespace nest {

/// A handle to a sequence, from `Tweens::Sequence()`: tweens, calls and pauses placed on one
/// timeline, played, looped and controlled as one tween. Place everything before it first plays
/// (in the frame that made it); a tween placed in it is driven by it and ignores its own controls.
/// A target of any of its tweens destroyed kills the whole sequence, silently.
class SequenceRef : public detail::TweenControls<SequenceRef> {
public:
    SequenceRef() = default;
    explicit SequenceRef(std::weak_ptr<detail::TweenNode> node) : TweenControls(std::move(node)) {}

    /// At the end.
    SequenceRef& Append(const TweenRef& tween) { return Place(Where::End, 0, tween.Node()); }
    SequenceRef& Append(const SequenceRef& sequence) { return Place(Where::End, 0, sequence.Node()); }
    /// Alongside the one appended or joined last.
    SequenceRef& Join(const TweenRef& tween) { return Place(Where::WithLast, 0, tween.Node()); }
    SequenceRef& Join(const SequenceRef& sequence) { return Place(Where::WithLast, 0, sequence.Node()); }
    /// At `at` seconds from the start.
    SequenceRef& Insert(float at, const TweenRef& tween) { return Place(Where::At, at, tween.Node()); }
    SequenceRef& Insert(float at, const SequenceRef& sequence) {
        return Place(Where::At, at, sequence.Node());
    }
    SequenceRef& AppendInterval(float seconds);
    /// Moves everything placed so far later by `seconds`.
    SequenceRef& PrependInterval(float seconds);
    SequenceRef& AppendCallback(std::function<void()> fn);
    SequenceRef& InsertCallback(float at, std::function<void()> fn);

private:
    enum class Where { End, WithLast, At };
    SequenceRef& Place(Where where, float at, std::shared_ptr<detail::TweenNode> node);
};

}  // namespace nest
