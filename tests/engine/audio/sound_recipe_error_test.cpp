// A bad sound recipe stops the audio from starting, naming the file, the field and the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/sound_recipe_error.h"

namespace nest {
namespace {

// One recipe and the error it must cause. The field is compared whole, with an empty one standing
// for the file itself, while the reason need only appear within the message.
struct BadRecipe {
    const char* file;  // under the sounds folder
    const char* json;
    const char* field;
    const char* reason;  // part of it
};

// Each row is built to reach one particular check, so its other values have to stay valid. In the
// "H4:4" row the notes add up to 8 + 4 + 4 = 16 beats, which suits the loop, leaving only the note
// name to complain about. Four chords make 16 beats, 4 to a bar, so the single chord at tempo 240
// lasts 4 * 60 / 240 = 1 s, under the 4 s minimum, and "A4:1" with "r:2" makes 3 beats, which do
// not go into 16.
const BadRecipe kBadRecipes[] = {
    {"a.json", R"({"layers": [)", "", "not JSON: line 1"},
    {"a.json", R"({"gain": 1})", "layers", "is missing"},
    {"a.json", R"({"layers": []})", "layers", "at least 1 element"},
    {"a.json", R"({"layers": [{"wave": "buzz", "frequency": 440}]})", "layers[0].wave", "'buzz' is none of"},
    {"a.json", R"({"layers": [{"wave": "sine", "frequency": "high"}]})", "layers[0].frequency",
     "must be a number, not a string"},
    {"a.json", R"({"layers": [{"wave": "sine", "frequncy": 440}]})", "layers[0].frequncy",
     "not a known field"},
    {"a.json", R"({"layers": [{"wave": "sine", "frequency": 440}, {"wave": "sine", "frequency": 9e9}]})",
     "layers[1].frequency", "outside 20 to 16000"},
    {"a.json", R"({"layers": [{"wave": "sine", "frequency": 440, "envelope": {"attack": 0}}]})",
     "layers[0].envelope.attack", "outside 0.001 to 10"},
    {"a.json", R"({"layers": [{"wave": "sine", "frequency": 440, "envelope": {"hold": 6}}]})", "layers",
     "longer than 4 s"},
    {"a.json", R"({"layers": [{"wave": "noise", "frequency": 9000, "lowPassTo": 300}]})",
     "layers[0].lowPassTo", "needs a lowPass"},
    {"music/m.json", R"({"tempo": 60, "chords": ["F", "Hmaj7"], "parts": []})", "chords[1]",
     "'Hmaj7' is no chord"},
    {"music/m.json", R"({"tempo": 240, "chords": ["F"], "parts": []})", "chords", "it must last 4 to 90 s"},
    {"music/m.json", R"({"tempo": 60, "beatsPerBar": 4.5, "chords": ["F"], "parts": []})", "beatsPerBar",
     "must be a whole number from 2 to 12"},
    {"music/m.json",
     R"({"tempo": 60, "chords": ["F", "C", "G", "C"], "parts": [
         {"name": "tune", "instrument": "bell", "notes": ["A4:8", "G4:4", "H4:4"]}]})",
     "parts[0].notes[2]", "'H4:4' needs a note such as A4"},
    {"music/m.json",
     R"({"tempo": 60, "chords": ["F", "C", "G", "C"], "parts": [
         {"name": "tune", "instrument": "bell", "notes": ["A4"]}]})",
     "parts[0].notes[0]", "'A4' is not <note>:<beats>"},
    {"music/m.json",
     R"({"tempo": 60, "chords": ["F", "C", "G", "C"], "parts": [
         {"name": "tune", "instrument": "bell", "notes": ["A4:1", "r:2"]}]})",
     "parts[0].notes", "lasts 3 beats, which does not divide the loop's 16"},
    {"music/m.json",
     R"({"tempo": 60, "chords": ["F", "C", "G", "C"], "parts": [
         {"name": "bass", "instrument": "pluck", "pattern": ["0:4"], "notes": ["A4:4"]}]})",
     "parts[0]", "either notes or a pattern"},
    {"music/m.json",
     R"({"tempo": 60, "chords": ["F", "C", "G", "C"], "parts": [
         {"name": "bass", "instrument": "kazoo", "pattern": ["0:4"]}]})",
     "parts[0].instrument", "'kazoo' is none of"},
    {"music/m.json",
     R"({"tempo": 60, "chords": ["F", "C", "G", "C"], "parts": [
         {"name": "bass", "instrument": "pluck", "pattern": ["0:2", "13:2"]}]})",
     "parts[0].pattern[1]", "chord tone from -12 to 12"},
};

// Gives each row a new folder, so a bad recipe from one row cannot set off the error expected in
// another.
class SoundRecipeErrorTest : public ::testing::TestWithParam<BadRecipe> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nest-sounds-XXXXXX";
        dir_ = mkdtemp(pattern);
        // The music folder has to exist before the test writes "music/m.json", since opening a
        // stream does not create it.
        std::filesystem::create_directories(dir_ / "music");
        // A good recipe beside the bad one, so the bad one is found among others.
        std::ofstream(dir_ / "fine.json") << R"({"layers": [{"wave": "sine", "frequency": 440}]})";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_P(SoundRecipeErrorTest, NamesFileFieldAndReason) {
    const BadRecipe& bad = GetParam();
    const auto path = dir_ / bad.file;
    // The temporary stream closes here, so the whole recipe is on disk before Audio reads the
    // folder.
    std::ofstream(path) << bad.json;
    try {
        // Recipes are loaded in the constructor even with no device, so the error must come from
        // this line; reaching the next one means that the recipe was accepted.
        Audio audio(false, dir_);
        FAIL() << "the audio started on a bad recipe";
    } catch (const SoundRecipeError& error) {
        // The path must be that of the bad file, not of fine.json beside it.
        EXPECT_EQ(error.Path(), path);
        EXPECT_EQ(error.Field(), bad.field);
        EXPECT_NE(error.Reason().find(bad.reason), std::string::npos) << error.Reason();
        // The parts of the error are checked above; the single line from what() must carry the
        // path and the reason too, as it may be all that a log shows.
        const std::string line = error.what();
        EXPECT_NE(line.find(path.string() + ": "), std::string::npos) << line;
        EXPECT_NE(line.find(bad.reason), std::string::npos) << line;
    }
}

// Every row runs as its own test, so one failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Table, SoundRecipeErrorTest, ::testing::ValuesIn(kBadRecipes));

}  // namespace
}  // namespace nest
