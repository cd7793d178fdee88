/*
 * Renders an effect recipe into one buffer of float samples. SynthesizeEffect sizes the buffer
 * from the recipe's length, then has AddNote add each note of each layer at its own offset, so
 * overlapping notes mix by addition. The recipe's gain is applied once, after the whole mix.
 */
#include "engine/audio/effect_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/audio/low_pass.h"
#include "engine/audio/pcm.h"

namespace nest {

namespace {
// The filter's cutoff is recomputed this often while it glides; finer steps cannot be heard.
constexpr int kCutoffStep = 32;

void AddNote(const EffectLayer& layer, float semitones, std::uint64_t seed, float* out, std::size_t count) {
    const float start = layer.frequency * std::exp2(semitones / 12);
    // The sweep is kept as a ratio, so each note of a run glides by the same interval: 440 Hz to
    // 220 Hz gives 0.5, and a note 12 semitones up goes from 880 Hz to 440 Hz.
    const float sweepRatio = layer.sweepTo > 0 ? layer.sweepTo / layer.frequency : 1;
    const float noteSeconds = layer.envelope.Seconds();
    const float sweepSeconds = layer.sweepSeconds > 0 ? layer.sweepSeconds : noteSeconds;
    const float cutoffRatio = layer.lowPassTo > 0 ? layer.lowPassTo / layer.lowPass : 1;
    Oscillator oscillator(layer.wave, seed, layer.duty);
    std::optional<LowPass> filter;
    if (layer.lowPass > 0) filter.emplace(layer.lowPass);

    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The power makes the glide even in pitch: a sweep from 440 Hz to 220 Hz is near 311 Hz
        // halfway. After sweepSeconds the frequency stays at its end value.
        float frequency = start * std::pow(sweepRatio, std::min(t / sweepSeconds, 1.0f));
        if (layer.vibratoDepth > 0)
            frequency *= std::exp2(layer.vibratoDepth / 12 *
                                   std::sin(2 * std::numbers::pi_v<float> * layer.vibratoRate * t));
        float sample = oscillator.Next(frequency);
        if (filter) {
            if (cutoffRatio != 1 && i % kCutoffStep == 0)
                filter->SetCutoff(layer.lowPass * std::pow(cutoffRatio, std::min(t / noteSeconds, 1.0f)));
            sample = filter->Process(sample);
        }
        out[i] += sample * layer.envelope.At(t) * layer.volume;
    }
}
}  // namespace

std::vector<float> SynthesizeEffect(const EffectRecipe& recipe) {
    // One sample past the end, so the last one lies where every envelope is back at silence.
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(recipe.Seconds() * kSampleRate)) + 1);
    // Each note gets the next seed, so the seeds differ between notes yet repeat from one render
    // to the next.
    std::uint64_t seed = 1;
    for (const auto& layer : recipe.layers) {
        for (int note = 0; note < layer.NoteCount(); ++note) {
            const float semitones = layer.notes.empty() ? 0 : layer.notes[note];
            const auto first =
                static_cast<std::size_t>(std::lround((layer.delay + note * layer.noteSeconds) * kSampleRate));
            // Rounding the start and adding a sample could carry the last note past the buffer, so
            // the count is cut to the room left.
            const auto count = std::min(static_cast<std::size_t>(layer.envelope.Seconds() * kSampleRate) + 1,
                                        samples.size() - first);
            AddNote(layer, semitones, seed++, samples.data() + first, count);
        }
    }
    for (float& sample : samples) sample *= recipe.gain;
    return samples;
}

}  // namespace nest
