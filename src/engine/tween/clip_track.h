#pragma once

#include <algorithm>
#include <vector>

#include "engine/tween/ease.h"

namespace nest {

/// One key of a clip track: the value at `time` seconds, and the easing from it to the next key.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

/// The keys of one animated value, sampled between them with each key's easing; before the first
/// key it holds the first value, after the last the last.
template <class T>
class ClipTrack {
public:
    ClipTrack() = default;
    explicit ClipTrack(std::vector<Keyframe<T>> keys) : keys_(std::move(keys)) {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    bool Empty() const { return keys_.empty(); }
    float Length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    T Sample(float time) const {
        if (keys_.empty()) return T{};
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                           [](float t, const Keyframe<T>& key) { return t < key.time; });
        const Keyframe<T>& from = *(next - 1);
        const float span = next->time - from.time;
        const float e = span > 0 ? EaseValue(from.ease, (time - from.time) / span) : 1.0f;
        return from.value + (next->value - from.value) * e;
    }

private:
    std::vector<Keyframe<T>> keys_;
};

}  // namespace nest
