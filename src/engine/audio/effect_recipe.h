#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/envelope.h"
#include "engine/audio/oscillator.h"

namespace nest {

/// One oscillator of an effect: a note, or a quick run of notes, shaped by its own envelope.
struct EffectLayer {
    Wave wave = Wave::Sine;
    float frequency = 440;      // Hz, of the first note
    float sweepTo = 0;          // Hz that the frequency glides to (0: no glide), scaled for each note
    float sweepSeconds = 0;     // length of the glide; 0: the whole note
    std::vector<float> notes;   // semitones above `frequency`, one note each; empty: one note
    float noteSeconds = 0.08f;  // between the starts of consecutive notes
    float duty = 0.5f;          // of a square wave
    Envelope envelope;          // of each note
    float volume = 0.5f;
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float lowPass = 0;       // cutoff in Hz; 0: no filter
    float lowPassTo = 0;     // cutoff that the filter glides to over each note; 0: it stays
    float delay = 0;         // seconds after the effect starts

    int NoteCount() const { return notes.empty() ? 1 : static_cast<int>(notes.size()); }
    float Seconds() const { return delay + (NoteCount() - 1) * noteSeconds + envelope.Seconds(); }
};

/// A short effect, `data/sounds/<name>.json`: layers of oscillators mixed at one gain.
struct EffectRecipe {
    float gain = 1;
    std::vector<EffectLayer> layers;

    /// Throws `SoundRecipeError` naming the field at fault.
    static EffectRecipe Load(const std::filesystem::path& path);

    float Seconds() const;
};

}  // namespace nest
