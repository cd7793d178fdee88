/*
 * Moves a tween along its timeline of delay and loops. Step and the controls all end in MoveTo,
 * which sets the node up on first need, shows the values through Render and fires the callbacks in
 * order. Since a callback may change the tween under way, controls that disturb a step raise the
 * root's version, and MoveTo compares it after each render and callback and stops if it differs.
 * Exceptions are reported here and do not reach the caller.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/event.h"

namespace nest::detail {

void TweenNode::SetTarget(Watch target) {
    target_ = std::move(target);
    hasTarget_ = true;
}

void TweenNode::SetGuard(Watch guard) {
    guard_ = std::move(guard);
    hasGuard_ = true;
}

bool TweenNode::UsesTarget(const Watch& owner) const {
    return hasTarget_ && target_.SameOwner(owner);
}

bool TweenNode::TargetsAlive() const {
    return (!hasTarget_ || target_.Alive()) && (!hasGuard_ || guard_.Alive());
}

bool TweenNode::Active() const {
    // A nested node is only as alive as the outermost sequence, whose own check covers its
    // entries.
    const TweenNode& root = Root();
    return !killed_ && !root.killed_ && root.TargetsAlive();
}

bool TweenNode::Playing() const {
    const TweenNode& root = Root();
    return Active() && root.playing_ && !root.completeFired_;
}

int TweenNode::EffectiveLoops() const {
    if (loops < 0) return duration > 0 ? -1 : 1;  // an endless loop of nothing plays once
    // A count of 0 plays once.
    return std::max(loops, 1);
}

double TweenNode::Span() const {
    const int n = EffectiveLoops();
    return n < 0 ? std::numeric_limits<double>::infinity() : delay + duration * n;
}

int TweenNode::LoopsDoneAt(double position) const {
    if (position < delay) return 0;
    const int n = EffectiveLoops();
    // With no duration, all loops are done as soon as the delay is over; this also keeps the
    // division below from dividing by zero.
    if (n > 0 && (position >= Span() || duration <= 0)) return n;
    const double done = std::floor((position - delay) / duration);
    // The cap keeps the cast in range and leaves room to add 1.
    return static_cast<int>(std::min(done, static_cast<double>(INT_MAX / 2)));
}

// With delay 1, duration 2 and 3 loops, position 4 gives loop 1 at local 1, t 0.5; position 5
// gives the end of loop 1, not the start of loop 2.
TweenNode::Moment TweenNode::Locate(double position) const {
    if (position < delay) return {0, 0, 0};
    const int n = EffectiveLoops();
    if (duration <= 0) return {n - 1, 0, 1};
    const int done = LoopsDoneAt(position);
    if (n > 0 && done >= n) return {n - 1, duration, 1};
    const double local = std::clamp(position - delay - done * duration, 0.0, duration);
    // A loop boundary shows the loop that just ended, so every loop lands on its end.
    if (done > 0 && local <= 0) return {done - 1, duration, 1};
    return {done, local, static_cast<float>(local / duration)};
}

double TweenNode::Elapsed(bool includeLoops) const {
    const double past = std::max(0.0, position_ - delay);
    if (includeLoops || duration <= 0) return past;
    return Locate(position_).local;
}

void TweenNode::Show(Moment m, bool callbacks) {
    if (loopType == LoopType::Yoyo && m.loop % 2 == 1) {
        // With duration 2, local 0.5 on a backward loop becomes 1.5, and t 0.25 becomes 0.75.
        m.local = duration - m.local;
        m.t = 1 - m.t;
    }
    try {
        Render(m.loop, m.local, m.t, callbacks);
    } catch (...) {
        ReportListenerException("tween");
        KillSilently();
    }
}

bool TweenNode::SetUpGuarded() {
    // Set before the call, so that Setup is not run twice even if it throws.
    setUp_ = true;
    try {
        Setup();
        return true;
    } catch (...) {
        ReportListenerException("tween");
        KillSilently();
        return false;
    }
}

bool TweenNode::Interrupted(unsigned version) const {
    const TweenNode& root = Root();
    return killed_ || root.killed_ || root.version_ != version || !root.TargetsAlive();
}

bool TweenNode::Fire(const Callback& fn, unsigned version) {
    if (!fn) return true;
    const Callback keep = fn;  // the callback may replace itself
    try {
        (*keep)();
    } catch (...) {
        ReportListenerException("tween callback");
    }
    return !Interrupted(version);
}

void TweenNode::MoveTo(double to, bool callbacks) {
    if (!TargetsAlive()) return;
    const double span = Span();
    to = std::clamp(to, 0.0, span);
    const double from = position_;
    // Stored before anything is shown or fired, so that callbacks read the new position.
    position_ = to;
    const unsigned v = Version();
    if (to < delay) {
        // Going back into the delay shows the start values once, silently; a node not set up has
        // nothing to restore.
        if (setUp_ && to < from) Show(Locate(to), false);
        loopsDone_ = 0;
        return;
    }
    if (!setUp_ && !SetUpGuarded()) return;
    if (callbacks && !startFired_) {
        startFired_ = true;
        if (!Fire(onStart, v)) return;
    }
    const int done = LoopsDoneAt(to);
    // Moving back lowers the count, so loops played again are announced again.
    loopsDone_ = std::min(loopsDone_, done);
    // Loops passed over in one move still each end on their end value and announce it.
    while (loopsDone_ < done) {
        const double boundary = delay + (loopsDone_ + 1) * duration;
        // A loop ending exactly at the target is left to the code below. With duration 1 and no
        // delay, going from 0.5 to 2 shows the end of loop 0 here and that of loop 1 below, so
        // neither is shown twice.
        if (boundary >= to) break;
        Show({loopsDone_, duration, 1}, callbacks);
        if (Interrupted(v)) return;
        if (callbacks && !Fire(onUpdate, v)) return;
        ++loopsDone_;
        if (callbacks && !Fire(onStepComplete, v)) return;
    }
    Show(Locate(to), callbacks);
    if (Interrupted(v)) return;
    if (callbacks && !Fire(onUpdate, v)) return;
    while (loopsDone_ < done) {
        ++loopsDone_;
        if (callbacks && !Fire(onStepComplete, v)) return;
    }
    if (to < span || completeFired_ || !callbacks) return;
    // Set before firing, so that a Complete from inside onComplete does nothing. A Restart there
    // clears it and raises the version, which skips the kill below.
    completeFired_ = true;
    if (!Fire(onComplete, v)) return;
    if (autoKill && !parent_) Kill(false);
}

void TweenNode::Step(double dt) {
    if (killed_ || !playing_ || completeFired_ || parent_) return;
    stepped_ = true;
    MoveTo(position_ + dt, true);
}

void TweenNode::ResetPass() {
    startFired_ = false;
    completeFired_ = false;
    // At the delay's end a zero-length node would already count as done, and its next pass would
    // announce no loop.
    loopsDone_ = position_ <= delay ? 0 : LoopsDoneAt(position_);
}

void TweenNode::Play() {
    if (parent_ || killed_) return;
    playing_ = true;
}

void TweenNode::Pause() {
    if (parent_ || killed_) return;
    Bump();
    playing_ = false;
}

void TweenNode::Restart() {
    if (parent_ || killed_ || !TargetsAlive()) return;
    Bump();
    MoveTo(0, false);
    // Must follow the move, since it counts the loops from the position.
    ResetPass();
    playing_ = true;
}

void TweenNode::Rewind() {
    if (parent_ || killed_ || !TargetsAlive()) return;
    Bump();
    MoveTo(0, false);
    ResetPass();
    playing_ = false;
}

void TweenNode::Complete() {
    // Completing calls what it passes, which may ask for the same again.
    if (parent_ || killed_ || completeFired_ || completing_ || !TargetsAlive()) return;
    Bump();
    // At position 5 with duration 2 and no delay, two loops are done, so the count becomes 3 and
    // the end 6.
    if (EffectiveLoops() < 0) loops = LoopsDoneAt(position_) + 1;  // ends with the loop under way
    stepped_ = true;
    completing_ = true;
    MoveTo(Span(), true);
    completing_ = false;
}

void TweenNode::Kill(bool complete) {
    if (parent_ || killed_) return;
    if (complete) Complete();
    // Completing may already have killed it through autoKill, and onKill must not run twice.
    if (killed_) return;
    Bump();
    // Set before onKill runs, so that a Kill from inside it returns at once.
    killed_ = true;
    if (onKill && TargetsAlive()) {
        const Callback keep = onKill;
        try {
            (*keep)();
        } catch (...) {
            ReportListenerException("tween callback");
        }
    }
}

void TweenNode::Goto(double time, bool play) {
    if (parent_ || killed_ || !TargetsAlive()) return;
    Bump();
    stepped_ = true;
    MoveTo(delay + std::max(0.0, time), false);
    // Landing before the end lets a finished tween play on and complete again.
    if (position_ < Span()) completeFired_ = false;
    playing_ = play;
}

void TweenNode::From() {
    if (setUp_ || killed_ || !TargetsAlive()) return;
    UseFrom();
    // Neither the position nor stepped_ changes, so the node still counts as fresh and can be
    // placed in a sequence.
    if (SetUpGuarded()) Show({0, 0, 0}, false);
}

}  // namespace nest::detail
