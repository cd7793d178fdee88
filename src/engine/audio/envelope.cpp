/*
 * Reads an envelope's stages from a recipe and gives its level at any time, walking through
 * attack, decay, hold and release in turn.
 */
#include "engine/audio/envelope.h"

#include "engine/audio/recipe_reader.h"

namespace nest {

namespace {
// Any edge of the envelope shorter than this clicks.
constexpr float kMinEdgeSeconds = 0.001f;
}  // namespace

Envelope Envelope::Read(const RecipeReader& reader) {
    reader.Expect({"attack", "decay", "sustain", "hold", "release"});
    Envelope envelope;
    envelope.attack = reader.Number("attack", kMinEdgeSeconds, 10, envelope.attack);
    envelope.decay = reader.Number("decay", kMinEdgeSeconds, 10, envelope.decay);
    envelope.sustain = reader.Number("sustain", 0, 1, envelope.sustain);
    envelope.hold = reader.Number("hold", 0, 30, envelope.hold);
    envelope.release = reader.Number("release", kMinEdgeSeconds, 10, envelope.release);
    return envelope;
}

// Each stage that has passed is subtracted from t, so every test below compares t with the length
// of one stage alone.
float Envelope::At(float t) const {
    if (t <= 0) return 0;
    if (t < attack) {
        const float u = t / attack;
        return u * u * (3 - 2 * u);  // eased, so the rise has no corner at the top
    }
    t -= attack;
    if (t < decay) {
        // The fall is steep at first and flattens towards the sustain level: with a sustain of
        // 0.5, halfway through the decay gives 0.5 + 0.5 * 0.25 = 0.625.
        const float u = 1 - t / decay;
        return sustain + (1 - sustain) * u * u;
    }
    t -= decay;
    if (t < hold) return sustain;
    t -= hold;
    if (t < release) {
        const float u = 1 - t / release;
        return sustain * u * u;
    }
    return 0;
}

}  // namespace nest
