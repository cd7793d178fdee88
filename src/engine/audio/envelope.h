#pragma once

namespace nest {

class RecipeReader;

/// The loudness of one note over time: it rises, falls to the sustain level, stays there for `hold`
/// seconds and dies away, starting and ending at silence so that no note clicks.
struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.1f;     // seconds
    float sustain = 0.0f;   // level, 0 to 1
    float hold = 0.0f;      // seconds at the sustain level
    float release = 0.05f;  // seconds

    /// Reads `{attack, decay, sustain, hold, release}`; every member is optional.
    static Envelope Read(const RecipeReader& reader);

    float Seconds() const { return attack + decay + hold + release; }
    /// The level `t` seconds after the note began: 0 before it and from `Seconds()` on.
    float At(float t) const;
};

}  // namespace nest
