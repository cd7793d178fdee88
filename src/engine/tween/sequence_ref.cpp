/*
 * Builds sequences through their handle. Each call goes through Set, which skips a dead sequence,
 * then OpenSequence, which refuses one that can no longer be built, and only then reaches the
 * SequenceNode. A refused call leaves the timeline as it was and still returns the handle, so a
 * chain carries on.
 */
#include "engine/tween/sequence_ref.h"

#include "engine/data/log.h"
#include "engine/tween/callback_node.h"
#include "engine/tween/sequence_node.h"

namespace nest {

namespace {
/// The sequence behind `node` when more may still be placed in it.
detail::SequenceNode* OpenSequence(detail::TweenNode& node) {
    // The cast relies on IsSequence being true for SequenceNode alone.
    auto* sequence = node.IsSequence() ? static_cast<detail::SequenceNode*>(&node) : nullptr;
    if (sequence && sequence->Open()) return sequence;
    LogWarning("Tweens: a sequence is built before it first plays");
    return nullptr;
}

std::shared_ptr<detail::TweenNode> Call(std::function<void()> fn) {
    auto call = std::make_shared<detail::CallbackNode>();
    // An empty function leaves the slot null, which firing passes over; the call then only takes
    // its place on the timeline.
    if (fn) call->onComplete = std::make_shared<const std::function<void()>>(std::move(fn));
    return call;
}
}  // namespace

SequenceRef& SequenceRef::Place(Where where, float at, std::shared_ptr<detail::TweenNode> node) {
    return Set([&](detail::TweenNode& n) {
        auto* sequence = OpenSequence(n);
        // The node is null when the handle passed in has outlived its tween; that is skipped
        // without a warning.
        if (!sequence || !node) return;
        if (!sequence->Accepts(*node)) {
            LogWarning("Tweens: only a tween that has not played, nor been placed, joins a sequence");
            return;
        }
        if (where == Where::End)
            sequence->Append(std::move(node));
        else if (where == Where::WithLast)
            sequence->Join(std::move(node));
        else
            sequence->Insert(at, std::move(node));
    });
}

SequenceRef& SequenceRef::AppendInterval(float seconds) {
    return Set([&](detail::TweenNode& n) {
        if (auto* sequence = OpenSequence(n)) sequence->AppendInterval(seconds);
    });
}

SequenceRef& SequenceRef::PrependInterval(float seconds) {
    return Set([&](detail::TweenNode& n) {
        if (auto* sequence = OpenSequence(n)) sequence->PrependInterval(seconds);
    });
}

SequenceRef& SequenceRef::AppendCallback(std::function<void()> fn) {
    return Place(Where::End, 0, Call(std::move(fn)));
}

// A negative time is raised to 0 by SequenceNode::Insert, and one past the end lengthens the
// sequence.
SequenceRef& SequenceRef::InsertCallback(float at, std::function<void()> fn) {
    return Place(Where::At, at, Call(std::move(fn)));
}

}  // namespace nest
