#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/life.h"
#include "engine/tween/ease.h"

namespace nest {

/// How a tween plays its loops: from the start each time, or back and forth.
enum class LoopType { Restart, Yoyo };

/// Names a tween or sequence for the `Tweens` controls by id; empty by default.
using TweenId = std::variant<std::monostate, std::string, int>;

namespace detail {

/// The timeline shared by tweens, sequences and calls: delay, loops, callbacks and the controls,
/// driven either by frame time (a top-level one) or by the sequence that holds it.
///
/// A callback may kill, restart, rewind, pause or complete its own tween or any other; the step in
/// progress stops there. Nothing is called once a target is gone.
class TweenNode {
public:
    using Callback = std::shared_ptr<const std::function<void()>>;

    virtual ~TweenNode() = default;
    TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    double delay = 0;
    double duration = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
    TweenId id;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    /// Ties this to `target`: it ends, silently, when that is destroyed.
    void SetTarget(Watch target);
    /// A second life this needs besides its target's (the component it writes to).
    void SetGuard(Watch guard);
    virtual bool IsSequence() const { return false; }
    /// Whether this or anything it holds is tied to `owner`.
    virtual bool UsesTarget(const Watch& owner) const;
    /// Every target this or anything it holds is tied to is alive.
    virtual bool TargetsAlive() const;

    /// Not killed, and no target gone.
    bool Active() const;
    bool Playing() const;
    bool Killed() const { return killed_; }
    bool Nested() const { return parent_ != nullptr; }
    /// Not yet moved by time or by a control (a `From` tween that only jumped counts as fresh).
    bool Fresh() const { return !stepped_ && !startFired_ && position_ == 0; }
    /// Seconds past the delay, over every loop or within the current one.
    double Elapsed(bool includeLoops) const;
    /// Delay plus every loop; infinite for endless loops.
    double Span() const;

    // Controls. A tween held by a sequence ignores them: the sequence drives it.
    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void Kill(bool complete);
    /// Ends without any callback (its target is gone).
    void KillSilently() { killed_ = true; }
    /// Jumps to `time` past the delay without callbacks.
    void Goto(double time, bool play);
    /// Takes the target's current value as the end and jumps to the given one at once.
    void From();

    /// One frame of a top-level tween.
    void Step(double dt);
    /// Moves to `position` on its own timeline (delay included), calling the callbacks when asked.
    void MoveTo(double position, bool callbacks);

    void SetParent(TweenNode* parent) { parent_ = parent; }
    double Position() const { return position_; }
    bool IsSetUp() const { return setUp_; }
    bool CompleteFired() const { return completeFired_; }
    /// Forgets what has been announced, so that the next pass calls its callbacks again.
    virtual void ResetPass();

protected:
    /// Reads the start values; called once, when the delay is first over (or by `From`).
    virtual void Setup() {}
    /// Tweens of values: `From` was asked for, before `Setup`.
    virtual void UseFrom() {}
    /// Shows the state at `local` seconds into loop `loop`; `t` is the matching linear progress in
    /// [0, 1], and both are already mirrored for the backward loops of a yoyo.
    virtual void Render(int loop, double local, float t, bool callbacks) = 0;

    /// Whether the step that began at `version` must stop: this was killed, re-armed or paused, or a
    /// target is gone.
    bool Interrupted(unsigned version) const;
    unsigned Version() const { return Root().version_; }

private:
    struct Moment {
        int loop;
        double local;
        float t;
    };

    const TweenNode& Root() const { return parent_ ? parent_->Root() : *this; }
    int EffectiveLoops() const;
    int LoopsDoneAt(double position) const;
    Moment Locate(double position) const;
    void Show(Moment moment, bool callbacks);
    bool SetUpGuarded();
    bool Fire(const Callback& fn, unsigned version);
    void Bump() { ++version_; }

    Watch target_, guard_;
    bool hasTarget_ = false, hasGuard_ = false;
    TweenNode* parent_ = nullptr;  // the sequence that holds this, which outlives it
    double position_ = 0;
    int loopsDone_ = 0;
    unsigned version_ = 0;
    bool playing_ = true;
    bool setUp_ = false;
    bool stepped_ = false;
    bool startFired_ = false;
    bool completeFired_ = false;
    bool completing_ = false;
    bool killed_ = false;
};

}  // namespace detail
}  // namespace nest
