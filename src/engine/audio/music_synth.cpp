#include "engine/audio/music_synth.h"

#include <cmath>

#include "engine/audio/instrument_synth.h"
#include "engine/audio/pcm.h"
#include "engine/audio/reverb.h"
#include "engine/data/random.h"

namespace nest {

namespace {
// Every note's loudness wanders by up to this share, so repeats do not sound stamped out.
constexpr float kLoudnessWander = 0.15f;
constexpr std::uint64_t kWanderSeed = 0x6e657374;

float Frequency(int midi) {
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12);
}

// The MIDI notes of a step played over `chord`.
std::vector<int> Pitches(const MusicPart& part, const MusicStep& step, const Chord& chord) {
    if (step.kind == MusicStep::Kind::Rest) return {};
    if (!part.followsChords) return {step.pitch};
    const int c = 12 * (part.octave + 1);
    if (step.kind == MusicStep::Kind::WholeChord) {
        // Every tone within the octave above C, so successive chords move as little as they can.
        std::vector<int> pitches;
        for (int interval : chord.intervals) pitches.push_back(c + (chord.root + interval) % 12);
        return pitches;
    }
    const int size = static_cast<int>(chord.intervals.size());
    const int octaves = step.pitch >= 0 ? step.pitch / size : -((-step.pitch + size - 1) / size);
    return {c + chord.root + chord.intervals[step.pitch - octaves * size] + 12 * octaves};
}

void AddWrapped(const std::vector<float>& note, std::size_t start, float volume, std::vector<float>& loop) {
    const std::size_t size = loop.size();
    for (std::size_t i = 0; i < note.size(); ++i) loop[(start + i) % size] += note[i] * volume;
}
}  // namespace

std::vector<float> SynthesizeMusic(const MusicRecipe& recipe) {
    const double secondsPerBeat = 60.0 / recipe.tempo;
    std::vector<float> dry(static_cast<std::size_t>(std::lround(recipe.Seconds() * kSampleRate)));
    Random wander(kWanderSeed);
    for (const MusicPart& part : recipe.parts) {
        double beat = 0;
        while (beat < recipe.LoopBeats() - 1e-3) {
            for (const MusicStep& step : part.steps) {
                const float heldSeconds = static_cast<float>(step.beats * secondsPerBeat);
                const auto start = static_cast<std::size_t>(std::lround(beat * secondsPerBeat * kSampleRate));
                for (int pitch : Pitches(part, step, recipe.ChordAt(static_cast<float>(beat)))) {
                    const float volume = part.volume * (1 - kLoudnessWander * wander.Value());
                    AddWrapped(SynthesizeNote(part.instrument, Frequency(pitch), heldSeconds), start, volume,
                               dry);
                }
                beat += step.beats;
            }
        }
    }

    // The room runs over the loop twice and keeps the second pass, which already hears the echoes
    // of the loop's own end.
    Reverb room;
    for (float sample : dry) room.Process(sample);
    std::vector<float> mixed(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i)
        mixed[i] = (dry[i] * (1 - recipe.reverb) + room.Process(dry[i]) * recipe.reverb) * recipe.gain;
    return mixed;
}

}  // namespace nest
