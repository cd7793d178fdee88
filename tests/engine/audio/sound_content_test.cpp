// The shipped sounds: every recipe loads, and each render is audible, unclipped, free of clicks,
// unlike the others, and (for music) a loop that joins without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/pcm.h"
#include "engine/audio/sound_library.h"

namespace nest {
namespace {

const std::filesystem::path kSoundsDir = std::filesystem::path(NEST_SOURCE_DATA_DIR) / "sounds";
constexpr float kFullScale = 32767;

// The largest distance from zero as a share of full scale, 0 for no samples. Samples widen to int
// first because -32768 has no positive counterpart in 16 bits.
float Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (auto sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return static_cast<float>(peak) / kFullScale;
}

// Root mean square of a stretch of samples as a share of full scale. The default count is cut down
// to what remains after `from`. `from` must lie before the end: past it the unsigned subtraction
// wraps round, and at it the sum is divided by zero.
float Rms(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t count = SIZE_MAX) {
    count = std::min(count, samples.size() - from);
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)) / kFullScale);
}

// Loudness and brightness (zero crossings) in 20 ms frames: two effects that match in both are copies.
struct Shape {
    // One entry per frame in each, so the two have the same length.
    std::vector<double> loudness, brightness;
};

// Whole frames only: a tail shorter than 20 ms is left out, and a sound shorter than one frame
// gives an empty shape. Zero counts as positive when looking for sign changes.
Shape ShapeOf(const std::vector<std::int16_t>& samples) {
    constexpr std::size_t kFrame = kSampleRate / 50;
    Shape shape;
    for (std::size_t from = 0; from + kFrame <= samples.size(); from += kFrame) {
        int crossings = 0;
        for (std::size_t i = from + 1; i < from + kFrame; ++i)
            crossings += (samples[i - 1] < 0) != (samples[i] < 0);
        shape.loudness.push_back(Rms(samples, from, kFrame));
        shape.brightness.push_back(crossings);
    }
    return shape;
}

// Pearson correlation over the common length; the copies are taken by value so they can be cut. It
// ignores scale, so a sound and the same sound at half volume still give 1. Flat or empty input
// also gives 1, which leaves the decision to the other measures.
double Correlation(std::vector<double> a, std::vector<double> b) {
    const std::size_t n = std::min(a.size(), b.size());
    a.resize(n);
    b.resize(n);
    auto mean = [n](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return sum / static_cast<double>(n);
    };
    const double ma = mean(a), mb = mean(b);
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1;
}

TEST(SoundContentTest, HasEverySoundTheGamePlays) {
    const SoundLibrary library(kSoundsDir);
    // The list is kept by hand, so a sound the game starts to play has to be added here to be
    // covered.
    for (const char* name :
         {"tap",          "button",      "pop",           "merge",      "merge_top",   "coin",
          "gem",          "energy",      "error",         "drop",       "go_to_board", "go_to_meta",
          "chest_open",   "unlock",      "level_up",      "purchase",   "reward",      "tick",
          "notification", "dialog_blip", "upgrade_build", "cloud_clear"})
        EXPECT_TRUE(library.HasEffect(name)) << name;
    for (const char* name : {"home", "board"}) EXPECT_TRUE(library.HasMusic(name)) << name;
}

TEST(SoundContentTest, EffectsAreShortAudibleUnclippedAndSilentAtTheirEdges) {
    const SoundLibrary library(kSoundsDir);
    constexpr std::size_t kEdge = kSampleRate / 2000;  // half a millisecond
    for (const auto& name : library.EffectNames()) {
        SCOPED_TRACE(name);
        const auto samples = library.RenderEffect(name);
        // An assertion, not an expectation: the edge checks below subtract kEdge from the size,
        // which would wrap round for a very short render.
        ASSERT_GT(samples.size(), kEdge * 4);
        EXPECT_LT(samples.size(), 2 * kSampleRate) << "an effect should be short";
        const float peak = Peak(samples);
        EXPECT_LT(peak, 0.9f) << "too close to clipping";
        EXPECT_GT(Rms(samples), 0.01f) << "nearly silent";
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // The start may be louder than the end because an attack rises quickly: with a peak of 0.5
        // the first half millisecond must stay under 0.1 and the last under 0.025.
        EXPECT_LT(Rms(samples, 0, kEdge), peak * 0.2f) << "starts with a click";
        EXPECT_LT(Rms(samples, samples.size() - kEdge), peak * 0.05f) << "ends with a click";
    }
}

TEST(SoundContentTest, NoTwoEffectsSoundAlike) {
    const SoundLibrary library(kSoundsDir);
    const auto names = library.EffectNames();
    std::vector<std::vector<std::int16_t>> renders;
    std::vector<Shape> shapes;
    for (const auto& name : names) {
        renders.push_back(library.RenderEffect(name));
        shapes.push_back(ShapeOf(renders.back()));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const double lengths =
                static_cast<double>(renders[i].size()) / static_cast<double>(renders[j].size());
            // Length, loudness and brightness must all match before two effects count as alike, so
            // a difference in one is enough. Renders of 1000 and 1050 samples have a ratio of
            // about 0.95 and count as the same length.
            const bool sameLength = lengths > 0.9 && lengths < 1.1;
            const bool sameShape = Correlation(shapes[i].loudness, shapes[j].loudness) > 0.95 &&
                                   Correlation(shapes[i].brightness, shapes[j].brightness) > 0.9;
            EXPECT_FALSE(sameLength && sameShape) << names[i] << " and " << names[j] << " sound alike";
        }
    }
}

class MusicContentTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicContentTest, LoopsGentlyAndSeamlessly) {
    const SoundLibrary library(kSoundsDir);
    const auto samples = library.RenderMusic(GetParam());
    const float seconds = static_cast<float>(samples.size()) / kSampleRate;
    EXPECT_GE(seconds, 20);
    EXPECT_LE(seconds, 40);
    EXPECT_LT(Peak(samples), 0.9f);
    EXPECT_GT(Rms(samples), 0.03f);

    // Across the join the wave moves no more than it does almost anywhere inside the loop.
    std::vector<int> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    // Only the value at the 99% mark is needed, so a partial sort will do: of 999 steps, index 989
    // gets the value it would have in full order.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int usualStep = steps[steps.size() * 99 / 100];
    // Looping plays the first sample right after the last, so their difference is the step at the
    // join.
    EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep);
}

// Unlike the effects, which are read from the library, a music track gets these checks only when
// it is named here.
INSTANTIATE_TEST_SUITE_P(Tracks, MusicContentTest, ::testing::Values("home", "board"));

}  // namespace
}  // namespace nest
