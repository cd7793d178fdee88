/*
 * Turns a music file into a checked MusicRecipe, throwing at the first value that breaks a rule.
 * Load reads the tempo, bar length and chords first, because together they fix the loop's length,
 * and that length is what ReadPart measures each part against. The small parsers for notes, chords
 * and instruments return nothing for text they don't know, and their callers turn that into an
 * error naming the field. A loaded recipe therefore has at least one chord, one part and one step
 * in each part, which ChordAt and the division in ReadPart rely on.
 */
#include "engine/audio/music_recipe.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/recipe_reader.h"
#include "engine/data/numbers.h"

namespace nest {

namespace {
constexpr float kMinLoopSeconds = 4;
constexpr float kMaxLoopSeconds = 90;

// The letter and accidental at the start of `text` in semitones above C (-1 for Cb, 12 for B#);
// `text` keeps what follows.
std::optional<int> TakeSemitones(std::string_view& text) {
    // Indexed from A but counted from C, so A is 9 and C is 0. With its accidental, Bb gives 11 -
    // 1 = 10.
    constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    // Text that starts with no letter from A to G, lower case included, is left untouched.
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int pitch = kLetters[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pitch += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return pitch;
}

// `A4` (MIDI 69), `C#5`, `Bb2`.
std::optional<int> ParseNote(std::string_view text) {
    const auto semitones = TakeSemitones(text);
    // Must come after TakeSemitones, which has cut the letter and accidental off `text`. For `C#5`
    // that leaves 5 and a semitone of 1, so the result is 12 * 6 + 1 = 73.
    const auto octave = ParseInt(text);
    if (!semitones || !octave || *octave < 0 || *octave > 8) return std::nullopt;
    return 12 * (*octave + 1) + *semitones;
}

std::optional<Chord> ParseChord(std::string_view text) {
    static const std::pair<std::string_view, std::vector<int>> kQualities[] = {{"", {0, 4, 7}},
                                                                               {"m", {0, 3, 7}},
                                                                               {"7", {0, 4, 7, 10}},
                                                                               {"maj7", {0, 4, 7, 11}},
                                                                               {"m7", {0, 3, 7, 10}},
                                                                               {"6", {0, 4, 7, 9}},
                                                                               {"m6", {0, 3, 7, 9}},
                                                                               {"sus2", {0, 2, 7}},
                                                                               {"sus4", {0, 5, 7}},
                                                                               {"add9", {0, 4, 7, 14}},
                                                                               {"maj9", {0, 4, 7, 11, 14}},
                                                                               {"m9", {0, 3, 7, 10, 14}},
                                                                               {"dim", {0, 3, 6}}};
    const auto root = TakeSemitones(text);
    if (!root) return std::nullopt;
    // The whole remainder has to match a suffix, so `m` can't claim `maj7` and the order of the
    // table doesn't matter. Adding 12 before the remainder brings Cb from -1 to 11, and B# from 12
    // to 0, which keeps the root in 0 to 11.
    for (const auto& [suffix, intervals] : kQualities)
        if (suffix == text) return Chord{(*root + 12) % 12, intervals};
    return std::nullopt;
}

std::optional<Instrument> ParseInstrument(std::string_view name) {
    constexpr std::pair<std::string_view, Instrument> kNames[] = {{"pluck", Instrument::Pluck},
                                                                  {"pad", Instrument::Pad},
                                                                  {"bell", Instrument::Bell},
                                                                  {"marimba", Instrument::Marimba}};
    for (const auto& [text, instrument] : kNames)
        if (text == name) return instrument;
    return std::nullopt;
}

// `A4:1` in a part of notes; `0:1`, `-1:0.5` or `*:4` in a pattern; `r:0.5` in either.
MusicStep ReadStep(const RecipeReader& reader, bool pattern) {
    const std::string token = reader.AsString();
    const auto colon = token.find(':');
    if (colon == std::string::npos) reader.Fail({}, "'" + token + "' is not <note>:<beats>");
    // A view into `token`, which has to stay alive and unchanged until the step is read.
    const std::string_view what = std::string_view(token).substr(0, colon);
    MusicStep step;
    const auto beats = ParseFloat(std::string_view(token).substr(colon + 1));
    // Fail never returns, so the value is only read below once it is known to be there. A length
    // above zero also makes every step move the beat forward when the part is played.
    if (!beats || *beats <= 0 || *beats > 64)
        reader.Fail({}, "'" + token + "' needs a length of 0 to 64 beats");
    step.beats = *beats;
    // The rest is tested before the two kinds of part divide, as both allow it. A `*` in a part of
    // notes falls through to ParseNote and is refused there.
    if (what == "r") {
        step.kind = MusicStep::Kind::Rest;
    } else if (pattern && what == "*") {
        step.kind = MusicStep::Kind::WholeChord;
    } else if (pattern) {
        const auto tone = ParseInt(what);
        if (!tone || *tone < -12 || *tone > 12)
            reader.Fail({}, "'" + token + "' needs a chord tone from -12 to 12, '*' or 'r'");
        // The kind stays at its default, Note, for a chord tone as for a written note; the part's
        // followsChords tells how `pitch` is to be read.
        step.pitch = *tone;
    } else {
        const auto note = ParseNote(what);
        if (!note) reader.Fail({}, "'" + token + "' needs a note such as A4, C#5 or Bb2, or 'r'");
        step.pitch = *note;
    }
    return step;
}

MusicPart ReadPart(const RecipeReader& reader, float loopBeats) {
    // Checks that the value is an object with known fields before any of them is looked up.
    reader.Expect({"name", "instrument", "volume", "octave", "notes", "pattern"});
    MusicPart part;
    part.name = reader.String("name");
    const std::string instrument = reader.String("instrument");
    const auto parsed = ParseInstrument(instrument);
    if (!parsed) reader.Fail("instrument", "'" + instrument + "' is none of pluck, pad, bell, marimba");
    part.instrument = *parsed;
    part.volume = reader.Number("volume", 0, 1, part.volume);
    part.followsChords = reader.Has("pattern");
    // The two flags are equal when both keys are present and when neither is, so one comparison
    // refuses both cases.
    if (part.followsChords == reader.Has("notes")) reader.Fail({}, "needs either notes or a pattern");
    const char* stepsKey = part.followsChords ? "pattern" : "notes";
    if (part.followsChords)
        part.octave = reader.Integer("octave", 1, 7, part.octave);
    else if (reader.Has("octave"))
        reader.Fail("octave", "applies to a pattern only; notes name their octave");
    // Asking for at least one step, each longer than zero, keeps Beats() above zero for the
    // division below.
    for (const auto& step : reader.Array(stepsKey, 1))
        part.steps.push_back(ReadStep(step, part.followsChords));
    const float repeats = loopBeats / part.Beats();
    // In a loop of 16 beats, a part of 4 repeats 4 times and passes, while one of 3 gives 5.33 and
    // is refused. The small tolerance absorbs rounding in the summed lengths. The second test
    // catches a part so long that its ratio is close to 0, itself a whole number: 8000 beats in a
    // loop of 4 give 0.0005.
    if (std::abs(repeats - std::round(repeats)) > 1e-3f || repeats < 0.999f)
        reader.Fail(stepsKey, fmt::format("lasts {} beats, which does not divide the loop's {}",
                                          FormatFloat(part.Beats()), FormatFloat(loopBeats)));
    return part;
}
}  // namespace

float MusicPart::Beats() const {
    float beats = 0;
    for (const auto& step : steps) beats += step.beats;
    return beats;
}

MusicRecipe MusicRecipe::Load(const std::filesystem::path& path) {
    const JsonValue json = RecipeReader::LoadFile(path);
    // The reader keeps pointers to `path` and `json`, so both have to outlive it and the readers
    // made from it.
    const RecipeReader reader(path, json);
    reader.Expect({"tempo", "beatsPerBar", "gain", "reverb", "chords", "parts"});
    MusicRecipe recipe;
    // With no fallback the tempo is required, whereas the next three fields keep the struct's
    // defaults when absent.
    recipe.tempo = reader.Number("tempo", 30, 240);
    recipe.beatsPerBar = reader.Integer("beatsPerBar", 2, 12, recipe.beatsPerBar);
    recipe.gain = reader.Number("gain", 0.01f, 2, recipe.gain);
    recipe.reverb = reader.Number("reverb", 0, 0.8f, recipe.reverb);
    for (const auto& chord : reader.Array("chords", 1)) {
        const auto parsed = ParseChord(chord.AsString());
        if (!parsed)
            chord.Fail({}, "'" + chord.AsString() +
                               "' is no chord (a root such as F or Bb, then nothing, m, 7, "
                               "maj7, m7, 6, m6, sus2, sus4, add9, maj9, m9 or dim)");
        recipe.chords.push_back(*parsed);
    }
    // Needs tempo, beatsPerBar and all the chords to be in place. Eight chords of 4 beats at tempo
    // 80 make 32 * 60 / 80 = 24 seconds.
    if (recipe.Seconds() < kMinLoopSeconds || recipe.Seconds() > kMaxLoopSeconds)
        reader.Fail("chords", fmt::format("make a loop of {:.1f} s; it must last {} to {} s",
                                          recipe.Seconds(), kMinLoopSeconds, kMaxLoopSeconds));
    for (const auto& part : reader.Array("parts", 1))
        recipe.parts.push_back(ReadPart(part, recipe.LoopBeats()));
    return recipe;
}

const Chord& MusicRecipe::ChordAt(float beat) const {
    // `beat` must not be negative, as the bar becomes an unsigned index. With 4 beats a bar and 3
    // chords, beat 17 falls in bar 4 and wraps to chord 1.
    const auto bar = static_cast<std::size_t>(std::floor(beat / static_cast<float>(beatsPerBar)));
    return chords[bar % chords.size()];
}

}  // namespace nest
