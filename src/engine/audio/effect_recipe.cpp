/*
 * Turns an effect's JSON file into an EffectRecipe, checking each number against its range as it
 * is read. Load reads the gain, passes each entry of "layers" to ReadLayer, and checks the total
 * length last, once all layers are known.
 */
#include "engine/audio/effect_recipe.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/recipe_reader.h"

namespace nest {

namespace {
// An effect answers a tap; anything longer belongs in the music.
constexpr float kMaxEffectSeconds = 4;
constexpr float kMinHz = 20;
constexpr float kMaxHz = 16000;

EffectLayer ReadLayer(const RecipeReader& reader) {
    reader.Expect({"wave", "frequency", "sweepTo", "sweepSeconds", "notes", "noteSeconds", "duty", "envelope",
                   "volume", "vibrato", "lowPass", "lowPassTo", "delay"});
    EffectLayer layer;
    const std::string wave = reader.String("wave");
    const auto parsed = Oscillator::ParseWave(wave);
    // Fail has to throw here, since the next line dereferences the result unchecked.
    if (!parsed) reader.Fail("wave", "'" + wave + "' is none of sine, triangle, square, saw, noise");
    layer.wave = *parsed;
    layer.frequency = reader.Number("frequency", kMinHz, kMaxHz);
    // The fallback of 0 lies below the accepted range, so in the finished layer 0 can only mean
    // that there is no glide. The low-pass fields work the same way.
    layer.sweepTo = reader.Number("sweepTo", kMinHz, kMaxHz, 0.0f);
    layer.sweepSeconds = reader.Number("sweepSeconds", 0.001f, kMaxEffectSeconds, 0.0f);
    if (reader.Has("notes"))
        for (const auto& note : reader.Array("notes", 1)) layer.notes.push_back(note.AsNumber(-48, 48));
    layer.noteSeconds = reader.Number("noteSeconds", 0.01f, 1, layer.noteSeconds);
    layer.duty = reader.Number("duty", 0.05f, 0.95f, layer.duty);
    if (reader.Has("envelope")) layer.envelope = Envelope::Read(reader.Object("envelope"));
    layer.volume = reader.Number("volume", 0, 1, layer.volume);
    if (reader.Has("vibrato")) {
        const RecipeReader vibrato = reader.Object("vibrato");
        vibrato.Expect({"rate", "depth"});
        layer.vibratoRate = vibrato.Number("rate", 0.1f, 30);
        layer.vibratoDepth = vibrato.Number("depth", 0, 12);
    }
    layer.lowPass = reader.Number("lowPass", 50, 20000, 0.0f);
    layer.lowPassTo = reader.Number("lowPassTo", 50, 20000, 0.0f);
    // The synth divides lowPassTo by lowPass to get the glide ratio, so a target without a start
    // would divide by zero.
    if (layer.lowPassTo > 0 && layer.lowPass == 0) reader.Fail("lowPassTo", "needs a lowPass to start from");
    layer.delay = reader.Number("delay", 0, kMaxEffectSeconds, 0.0f);
    return layer;
}
}  // namespace

EffectRecipe EffectRecipe::Load(const std::filesystem::path& path) {
    const JsonValue json = RecipeReader::LoadFile(path);
    const RecipeReader reader(path, json);
    reader.Expect({"gain", "layers"});
    EffectRecipe recipe;
    recipe.gain = reader.Number("gain", 0.01f, 2, recipe.gain);
    for (const auto& layer : reader.Array("layers", 1)) recipe.layers.push_back(ReadLayer(layer));
    // Fields that are each in range can still add up to too much: a delay of 3 s and an envelope
    // of 2 s end at 5 s.
    if (recipe.Seconds() > kMaxEffectSeconds)
        reader.Fail("layers", fmt::format("the effect lasts {:.2f} s, longer than {} s", recipe.Seconds(),
                                          kMaxEffectSeconds));
    return recipe;
}

// Layers sound together, so the longest one counts, not the sum: layers ending at 0.3 s and 0.5 s
// give 0.5 s.
float EffectRecipe::Seconds() const {
    float seconds = 0;
    for (const auto& layer : layers) seconds = std::max(seconds, layer.Seconds());
    return seconds;
}

}  // namespace nest
