/*
 * Runs a state machine over clips. Each `Update` passes the clock's scaled delta to `Advance`,
 * which moves `time_`, poses the object through `Show`, then tests the transitions in the order
 * they were added and lets `Play` switch clip. Triggers and bools are only recorded when set, and
 * take effect in a later `Advance`.
 */
#include "engine/tween/animator.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/log.h"
#include "engine/time/clock.h"

namespace nest {

Animator& Animator::AddClip(AnimationClip clip) {
    clips_.push_back(std::move(clip));
    if (current_ < 0) current_ = 0;
    return *this;
}

Animator& Animator::OnTrigger(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), When::Trigger, std::move(trigger), true, std::move(to)});
    return *this;
}

Animator& Animator::OnBool(std::string from, std::string parameter, bool value, std::string to) {
    transitions_.push_back({std::move(from), When::Bool, std::move(parameter), value, std::move(to)});
    return *this;
}

Animator& Animator::AfterEnd(std::string from, std::string to) {
    transitions_.push_back({std::move(from), When::End, {}, true, std::move(to)});
    return *this;
}

const AnimationClip* Animator::Find(std::string_view name) const {
    for (const AnimationClip& clip : clips_)
        if (clip.Name() == name) return &clip;
    return nullptr;
}

void Animator::Play(std::string_view clip) {
    const AnimationClip* found = Find(clip);
    if (!found) {
        LogError("Animator on {}: no clip named {}", GetObject().Name(), clip);
        return;
    }
    // An index stays valid when `AddClip` makes the vector reallocate; a pointer would not.
    current_ = static_cast<int>(found - clips_.data());
    time_ = 0;
    Show();
}

void Animator::SetTrigger(std::string_view name) {
    triggers_.emplace(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(std::string(name));
    return it != bools_.end() && it->second;
}

std::string_view Animator::CurrentClip() const {
    return current_ < 0 ? std::string_view() : std::string_view(clips_[current_].Name());
}

bool Animator::Finished() const {
    return current_ >= 0 && !clips_[current_].Loops() && time_ >= clips_[current_].Length();
}

bool Animator::Holds(const Transition& t) {
    const std::string_view current = CurrentClip();
    // An empty `from` matches any clip except the target, so a bool that stays true does not
    // restart its clip every frame.
    if (t.from.empty() ? t.to == current : t.from != current) return false;
    switch (t.when) {
        case When::Trigger: {
            auto it = triggers_.find(t.parameter);
            if (it == triggers_.end()) return false;
            // Erased only after `from` has matched, so a trigger set during another clip waits for
            // its turn.
            triggers_.erase(it);
            return true;
        }
        case When::Bool:
            return GetBool(t.parameter) == t.value;
        case When::End:
            return Finished();
    }
    return false;
}

void Animator::Advance(float dt) {
    if (current_ < 0) return;
    const AnimationClip& clip = clips_[current_];
    time_ += dt;
    // A looping clip keeps its clock small, so that long runs do not lose precision.
    if (clip.Loops() && clip.Length() > 0 && time_ > clip.Length()) time_ = std::fmod(time_, clip.Length());
    // The pose is applied before any move, so a clip's end pose reaches the object even on the
    // frame that leaves it.
    Show();
    for (const Transition& t : transitions_) {
        if (!Holds(t)) continue;
        // At most one move per call, and `Play` restarts at 0, so time past the old clip's end is
        // not carried over.
        Play(t.to);
        return;
    }
}

void Animator::Show() {
    if (current_ >= 0) clips_[current_].Apply(time_, GetTransform());
}

void Animator::Start() {
    // If `Advance` has already moved the time, the pose has been shown.
    if (time_ == 0) Show();
}

void Animator::Update() {
    Advance(GetApp().GetClock().DeltaTime());
}

}  // namespace nest
