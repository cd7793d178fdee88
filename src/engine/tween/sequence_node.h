#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_node.h"

namespace nest::detail {

/// A timeline of tweens, calls and nested sequences placed at times, played as one tween.
///
/// Its callbacks and those it holds are called on forward passes only: a yoyo's way back just puts
/// the values back.
class SequenceNode final : public TweenNode {
public:
    bool IsSequence() const override { return true; }
    bool UsesTarget(const Watch& owner) const override;
    bool TargetsAlive() const override;
    void ResetPass() override;

    /// Whether more may be placed in this: it is top-level and has not played.
    bool Open() const { return !Nested() && Fresh() && !Killed(); }
    /// Whether `node` may be placed in this: both are fresh and top-level, and `node` is not this.
    bool Accepts(const TweenNode& node) const;
    /// Places `node` at `at` seconds; it then belongs to this sequence.
    void Insert(double at, std::shared_ptr<TweenNode> node);
    void Append(std::shared_ptr<TweenNode> node) { Insert(duration, std::move(node)); }
    /// Places `node` at the start of the one appended or joined last.
    void Join(std::shared_ptr<TweenNode> node) { Insert(lastStart_, std::move(node)); }
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

protected:
    void Render(int loop, double local, float t, bool callbacks) override;

private:
    struct Entry {
        std::shared_ptr<TweenNode> node;
        double start;
    };

    void Drive(Entry& entry, double local, bool callbacks);
    void RewindChildren();

    std::vector<Entry> entries_;  // by start time, ties in insertion order
    double lastStart_ = 0;
    int lastLoop_ = 0;
    double lastLocal_ = 0;
};

}  // namespace nest::detail
