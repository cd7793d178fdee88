#include "engine/audio/instrument_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/audio/envelope.h"
#include "engine/audio/low_pass.h"
#include "engine/audio/oscillator.h"
#include "engine/audio/pcm.h"

namespace nest {

namespace {
/// A sine above the note's frequency that fades on its own.
struct Partial {
    float ratio;
    float amplitude;
    float decaySeconds;
};

constexpr Partial kBell[] = {{1, 1, 1.8f}, {2, 0.3f, 0.9f}, {3, 0.1f, 0.5f}, {4.2f, 0.05f, 0.25f}};
constexpr Partial kMarimba[] = {{1, 1, 0.45f}, {3.93f, 0.15f, 0.1f}, {9.7f, 0.03f, 0.03f}};
constexpr Partial kPluck[] = {{1, 1, 1.1f},      {2, 0.45f, 0.6f}, {3, 0.22f, 0.4f},
                              {4, 0.12f, 0.28f}, {5, 0.06f, 0.2f}, {6, 0.03f, 0.15f}};
constexpr float kStrikeSeconds = 0.003f;  // how fast a struck or plucked note reaches full loudness
constexpr float kDampSeconds = 0.12f;     // how fast a pluck is stopped when its note ends
constexpr float kTailSeconds = 0.25f;     // the last stretch of a ring, faded to silence
constexpr float kRingFactor = 4.5f;       // a ring lasts this many decay times of its first partial
constexpr float kPadDetuneSemitones = 0.08f;
constexpr float kPadBrightness = 2.5f;  // the pad's cutoff, in multiples of its frequency
constexpr float kPadMaxCutoff = 1800;
constexpr Envelope kPadEnvelope{0.35f, 0.2f, 0.8f, 0, 0.9f};

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate) + 1;
}

// Adds decaying sines, each turned by a rotating phasor: far cheaper than a sine per sample.
void AddPartials(std::span<const Partial> partials, float frequency, float decayScale,
                 std::vector<float>& out) {
    for (const Partial& partial : partials) {
        const double hz = frequency * partial.ratio;
        if (hz > kSampleRate * 0.45) continue;
        const double omega = 2 * std::numbers::pi * hz / kSampleRate;
        const double fade = std::exp(-1.0 / (partial.decaySeconds * decayScale * kSampleRate));
        const double turnRe = std::cos(omega) * fade;
        const double turnIm = std::sin(omega) * fade;
        double re = partial.amplitude, im = 0;
        for (float& sample : out) {
            sample += static_cast<float>(im);
            const double nextRe = re * turnRe - im * turnIm;
            im = re * turnIm + im * turnRe;
            re = nextRe;
        }
    }
}

// Shapes the edges: a quick strike at the start, and a fade to silence from `fadeFrom` seconds on.
void ShapeEdges(std::vector<float>& samples, float fadeFrom) {
    const float fadeSeconds = static_cast<float>(samples.size() - 1) / kSampleRate - fadeFrom;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float level = std::min(t / kStrikeSeconds, 1.0f);
        if (t > fadeFrom) {
            const float u = std::max(0.0f, 1 - (t - fadeFrom) / fadeSeconds);
            level *= u * u;
        }
        samples[i] *= level;
    }
}

std::vector<float> Struck(std::span<const Partial> partials, float frequency, float heldSeconds,
                          bool damped) {
    // Low notes ring longer, as they do on wood and metal.
    const float decayScale = std::clamp(std::pow(440 / frequency, 0.4f), 0.6f, 2.0f);
    const float ring = partials[0].decaySeconds * decayScale * kRingFactor;
    const float seconds = damped ? std::min(heldSeconds + kDampSeconds, ring) : ring;
    std::vector<float> samples(SampleCount(seconds));
    AddPartials(partials, frequency, decayScale, samples);
    const float fadeFrom = damped && seconds < ring ? heldSeconds : std::max(0.0f, seconds - kTailSeconds);
    ShapeEdges(samples, fadeFrom);
    return samples;
}

std::vector<float> Pad(float frequency, float heldSeconds) {
    Envelope envelope = kPadEnvelope;
    envelope.hold = std::max(0.0f, heldSeconds - envelope.attack - envelope.decay);
    std::vector<float> samples(SampleCount(envelope.Seconds()));
    LowPass filter(std::min(frequency * kPadBrightness, kPadMaxCutoff));
    Oscillator voices[] = {Oscillator(Wave::Saw), Oscillator(Wave::Saw), Oscillator(Wave::Triangle)};
    const float frequencies[] = {frequency * std::exp2(-kPadDetuneSemitones / 12),
                                 frequency * std::exp2(kPadDetuneSemitones / 12), frequency};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float sum = 0;
        for (int v = 0; v < 3; ++v) sum += voices[v].Next(frequencies[v]);
        samples[i] = filter.Process(sum / 3) * envelope.At(static_cast<float>(i) / kSampleRate);
    }
    return samples;
}
}  // namespace

std::vector<float> SynthesizeNote(Instrument instrument, float frequency, float heldSeconds) {
    switch (instrument) {
        case Instrument::Bell:
            return Struck(kBell, frequency, heldSeconds, false);
        case Instrument::Marimba:
            return Struck(kMarimba, frequency, heldSeconds, false);
        case Instrument::Pluck:
            return Struck(kPluck, frequency, heldSeconds, true);
        case Instrument::Pad:
            return Pad(frequency, heldSeconds);
    }
    return {};
}

}  // namespace nest
