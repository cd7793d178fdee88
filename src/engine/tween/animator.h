#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/clip.h"

namespace nest {

/// Plays named clips on its object in game time, and moves from clip to clip on triggers, bool
/// parameters and clip ends: a small state machine whose states are its clips.
///
///     animator.AddClip(closed).AddClip(opening).AddClip(open)
///         .OnTrigger("closed", "open", "opening")
///         .AfterEnd("opening", "open");
///     animator.SetTrigger("open");
class Animator : public Component {
public:
    /// The first clip added is the one playing at the start.
    Animator& AddClip(AnimationClip clip);
    /// From clip `from` (empty: from any other clip) to `to` once `trigger` is set; the move uses
    /// the trigger up.
    Animator& OnTrigger(std::string from, std::string trigger, std::string to);
    /// From `from` (empty: any other clip) to `to` while the bool `parameter` equals `value`.
    Animator& OnBool(std::string from, std::string parameter, bool value, std::string to);
    /// From `from` to `to` when `from`, a clip that does not loop, has played to its end.
    Animator& AfterEnd(std::string from, std::string to);

    /// Plays `clip` from its start, showing its first frame at once. An unknown name is logged as an error.
    void Play(std::string_view clip);
    /// Stays set until a move from the current clip uses it.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Empty before any clip is added.
    std::string_view CurrentClip() const;
    float ClipTime() const { return time_; }
    /// The current clip does not loop and has played to its end.
    bool Finished() const;

    /// Plays on by `dt` seconds, then takes the first move whose condition holds.
    void Advance(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    enum class When { Trigger, Bool, End };
    struct Transition {
        std::string from;
        When when;
        std::string parameter;
        bool value;
        std::string to;
    };

    const AnimationClip* Find(std::string_view name) const;
    bool Holds(const Transition& transition);
    void Show();

    std::vector<AnimationClip> clips_;
    std::vector<Transition> transitions_;
    std::set<std::string, std::less<>> triggers_;
    std::unordered_map<std::string, bool> bools_;
    int current_ = -1;
    float time_ = 0;
};

}  // namespace nest
