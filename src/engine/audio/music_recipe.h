#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nest {

/// The soft voices a loop can play its parts on.
enum class Instrument { Pluck, Pad, Bell, Marimba };

/// One chord of the progression: a root pitch class (0 = C) and the intervals above it.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

/// One step of a part. In a part of notes, `pitch` is a MIDI note; in a pattern it is a chord tone
/// counted from the root (0 the root, 1 the next tone up, a negative one below).
struct MusicStep {
    enum class Kind { Note, Rest, WholeChord };
    Kind kind = Kind::Note;
    int pitch = 0;
    float beats = 1;
};

/// One voice of the loop: a written melody or bass line, or a pattern over the chords.
struct MusicPart {
    std::string name;
    Instrument instrument = Instrument::Pluck;
    float volume = 0.3f;
    int octave = 4;                // where a pattern's root and a whole chord sit
    bool followsChords = false;    // true for a pattern
    std::vector<MusicStep> steps;  // repeated until the loop ends

    float Beats() const;
};

/// A gentle music loop, `data/sounds/music/<name>.json`: one bar per chord, parts played over them.
struct MusicRecipe {
    float tempo = 80;  // beats a minute
    int beatsPerBar = 4;
    float gain = 1;
    float reverb = 0.2f;  // share of the mix that is room
    std::vector<Chord> chords;
    std::vector<MusicPart> parts;

    /// Throws `SoundRecipeError` naming the field at fault.
    static MusicRecipe Load(const std::filesystem::path& path);

    float LoopBeats() const { return static_cast<float>(chords.size() * beatsPerBar); }
    float Seconds() const { return LoopBeats() * 60 / tempo; }
    /// The chord that sounds `beat` beats into the loop.
    const Chord& ChordAt(float beat) const;
};

}  // namespace nest
