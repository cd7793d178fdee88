#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/tween_node.h"

namespace nest::detail {

/// What every tween handle offers: checked queries that read as dead once the tween is killed,
/// completed or gone with its target, and options and controls that do nothing on a dead one.
/// Options and controls return the handle, so that they chain.
template <class Self>
class TweenControls {
public:
    bool IsActive() const {
        auto n = node_.lock();
        return n && n->Active();
    }
    bool IsPlaying() const {
        auto n = node_.lock();
        return n && n->Playing();
    }
    explicit operator bool() const { return IsActive(); }
    /// Seconds played past the delay, over every loop or within the current one.
    float Elapsed(bool includeLoops = true) const {
        auto n = node_.lock();
        return n ? static_cast<float>(n->Elapsed(includeLoops)) : 0.0f;
    }
    /// The tween's own node, for placing it in a sequence; null once it is gone.
    std::shared_ptr<TweenNode> Node() const { return node_.lock(); }

    Self& SetDelay(float seconds) {
        return Set([&](TweenNode& n) { n.delay = std::max(0.0f, seconds); });
    }
    /// `count` -1 loops forever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([&](TweenNode& n) {
            n.loops = count;
            n.loopType = type;
        });
    }
    Self& SetId(TweenId id) {
        return Set([&](TweenNode& n) { n.id = std::move(id); });
    }
    /// Plays in unscaled time: on while the game's time scale is changed.
    Self& SetUpdate(bool unscaled = true) {
        return Set([&](TweenNode& n) { n.unscaled = unscaled; });
    }
    /// On by default: the tween is killed once complete. Off, it stays for `Restart` or `Rewind`.
    Self& SetAutoKill(bool autoKill = true) {
        return Set([&](TweenNode& n) { n.autoKill = autoKill; });
    }
    /// Ties the tween to `owner` (anything with a `GetWatch()`): it ends silently with it, and
    /// `Tweens::KillTarget(owner)` finds it.
    template <class Owner>
    Self& SetTarget(const Owner& owner) {
        return Set([&](TweenNode& n) { n.SetTarget(owner.GetWatch()); });
    }

    /// When the delay is over (again after a restart).
    Self& OnStart(std::function<void()> fn) { return Callback(&TweenNode::onStart, std::move(fn)); }
    /// After every change of value.
    Self& OnUpdate(std::function<void()> fn) { return Callback(&TweenNode::onUpdate, std::move(fn)); }
    /// At the end of every loop.
    Self& OnStepComplete(std::function<void()> fn) {
        return Callback(&TweenNode::onStepComplete, std::move(fn));
    }
    /// Once, when the last loop ends.
    Self& OnComplete(std::function<void()> fn) { return Callback(&TweenNode::onComplete, std::move(fn)); }
    /// When it is killed, by a control or by completing; not when its target is destroyed.
    Self& OnKill(std::function<void()> fn) { return Callback(&TweenNode::onKill, std::move(fn)); }

    Self& Play() {
        return Set([](TweenNode& n) { n.Play(); });
    }
    Self& Pause() {
        return Set([](TweenNode& n) { n.Pause(); });
    }
    /// From the start, delay included, and playing.
    Self& Restart() {
        return Set([](TweenNode& n) { n.Restart(); });
    }
    /// Back to the start values, paused.
    Self& Rewind() {
        return Set([](TweenNode& n) { n.Rewind(); });
    }
    /// Jumps to the end (the end of the current loop for endless loops) and calls what is passed.
    Self& Complete() {
        return Set([](TweenNode& n) { n.Complete(); });
    }
    Self& Kill(bool complete = false) {
        return Set([&](TweenNode& n) { n.Kill(complete); });
    }
    /// Jumps to `time` seconds past the delay, loops included, without callbacks.
    Self& Goto(float time, bool play = false) {
        return Set([&](TweenNode& n) { n.Goto(time, play); });
    }

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}

    template <class Fn>
    Self& Set(Fn&& fn) {
        if (auto n = node_.lock(); n && !n->Killed()) fn(*n);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<TweenNode> node_;

private:
    Self& Callback(TweenNode::Callback TweenNode::*slot, std::function<void()> fn) {
        return Set([&](TweenNode& n) {
            n.*slot = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
        });
    }
};

}  // namespace nest::detail
