/*
 * Plays a list of timed entries as one tween. Building calls place nodes and stretch the duration;
 * later the base class turns time into a loop and a local time for Render, which has Drive move
 * each entry along its own timeline. Entries must stay sorted by start, because Render walks them
 * forward or backward to decide which one writes a shared value last.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>

namespace nest::detail {

bool SequenceNode::UsesTarget(const Watch& owner) const {
    if (TweenNode::UsesTarget(owner)) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.node->UsesTarget(owner); });
}

bool SequenceNode::TargetsAlive() const {
    if (!TweenNode::TargetsAlive()) return false;
    // An entry killed because its setup or render threw is passed over, so its lost target does
    // not end the others.
    return std::all_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.node->Killed() || e.node->TargetsAlive(); });
}

void SequenceNode::ResetPass() {
    TweenNode::ResetPass();
    for (auto& e : entries_) e.node->ResetPass();
}

bool SequenceNode::Accepts(const TweenNode& node) const {
    return Open() && &node != this && !node.Nested() && node.Fresh() && !node.Killed();
}

void SequenceNode::Insert(double at, std::shared_ptr<TweenNode> node) {
    at = std::max(0.0, at);
    // An endless loop inside a sequence would never let it end.
    if (node->loops < 0) node->loops = 1;
    // From here on the node ignores its own controls, and Accepts refuses to place it again.
    node->SetParent(this);
    lastStart_ = at;
    // Only grows: in a sequence of 2 seconds, a 1 second node placed at 1.5 makes it 2.5, while
    // one at 0.5 leaves it at 2.
    duration = std::max(duration, at + node->Span());
    const auto after = std::upper_bound(entries_.begin(), entries_.end(), at,
                                        [](double time, const Entry& e) { return time < e.start; });
    entries_.insert(after, Entry{std::move(node), at});
}

void SequenceNode::AppendInterval(double seconds) {
    duration += std::max(0.0, seconds);
}

void SequenceNode::PrependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    for (auto& e : entries_) e.start += seconds;
    lastStart_ += seconds;
    duration += seconds;
}

void SequenceNode::Render(int loop, double local, float, bool callbacks) {
    const unsigned v = Version();
    if (loop != lastLoop_) {
        if (loopType == LoopType::Restart) RewindChildren();
        // A yoyo's odd loops run back without callbacks, so its entries are re-armed only for the
        // even, forward ones.
        if (loopType == LoopType::Restart || loop % 2 == 0) {
            for (auto& e : entries_) e.node->ResetPass();
        }
        lastLoop_ = loop;
        if (Interrupted(v)) return;
    }
    // Going back in time restores the later entries first, so the earlier ones' start values win.
    const bool ahead = local >= lastLocal_;
    lastLocal_ = local;
    if (ahead) {
        for (auto& e : entries_) {
            Drive(e, local, callbacks);
            // A callback run by the entry may have killed, paused or restarted the whole sequence.
            if (Interrupted(v)) return;
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            Drive(*it, local, false);
            if (Interrupted(v)) return;
        }
    }
}

void SequenceNode::Drive(Entry& e, double local, bool callbacks) {
    TweenNode& node = *e.node;
    if (node.Killed()) return;
    if (local < e.start) {
        // An entry not yet set up is left alone, so that it reads its start values when its own
        // time comes.
        if (node.IsSetUp() && node.Position() > 0) node.MoveTo(0, false);
        return;
    }
    const double span = node.Span();
    // Compared the way the sequence's length was summed, so that its end is every entry's end.
    const double position = local >= e.start + span ? span : local - e.start;
    // An entry already in place is still moved if it has yet to announce its end, as after a
    // silent jump or for a zero-length call in a new loop.
    if (!node.IsSetUp() || position != node.Position() || (callbacks && !node.CompleteFired()))
        node.MoveTo(position, callbacks);
}

void SequenceNode::RewindChildren() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->node->IsSetUp() && it->node->Position() > 0) it->node->MoveTo(0, false);
    // Makes the render that follows count as going forward, so that it calls callbacks.
    lastLocal_ = 0;
}

}  // namespace nest::detail
