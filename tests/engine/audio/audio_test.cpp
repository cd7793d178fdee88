// Playback without a device, and on OpenAL's silent output where this machine has one: voices are
// capped and recycled, muting drops effects, pausing holds time, and music moves between tracks.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/audio.h"

namespace nest {
namespace {

const std::filesystem::path kSoundsDir = std::filesystem::path(NEST_SOURCE_DATA_DIR) / "sounds";

TEST(AudioTest, WithoutADeviceEveryCallSucceedsSilently) {
    Audio audio(false, kSoundsDir);
    EXPECT_FALSE(audio.HasDevice());
    for (int i = 0; i < 40; ++i) audio.PlayOneShot("pop", 0.5f, 1.5f);
    EXPECT_EQ(audio.PlayingOneShots(), 0);
    audio.SetMuted(true);
    EXPECT_TRUE(audio.IsMuted());
    audio.SetMuted(false);
    audio.Pause(true);
    EXPECT_TRUE(audio.IsPaused());
    audio.Pause(false);
    audio.SetEffectsVolume(2);
    audio.SetMusicVolume(-1);
    EXPECT_EQ(audio.EffectsVolume(), 1);
    EXPECT_EQ(audio.MusicVolume(), 0);
    // Rendering needs no device.
    EXPECT_FALSE(audio.Render("tick").empty());
    EXPECT_THROW(audio.Render("music/nowhere"), std::invalid_argument);
}

TEST(AudioTest, MusicMovesBetweenTracksWithoutADevice) {
    Audio audio(false, kSoundsDir);
    EXPECT_EQ(audio.CurrentMusic(), "");
    audio.PlayMusic("home");
    EXPECT_EQ(audio.CurrentMusic(), "home");
    audio.PlayMusic("board");
    audio.Update(0.1f);
    EXPECT_EQ(audio.CurrentMusic(), "board");
    // Back to a track that is still fading out: it returns rather than starting over.
    audio.PlayMusic("home");
    EXPECT_EQ(audio.CurrentMusic(), "home");
    audio.StopMusic(0.5f);
    EXPECT_EQ(audio.CurrentMusic(), "");
    audio.PlayMusic("home");
    EXPECT_EQ(audio.CurrentMusic(), "home");
    audio.StopMusic(0);
    audio.Update(0.01f);
    EXPECT_EQ(audio.CurrentMusic(), "");
}

/// The real OpenAL path, on its output that plays to nowhere.
class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        audio_ = std::make_unique<Audio>(true, kSoundsDir);
        if (!audio_->HasDevice()) GTEST_SKIP() << "OpenAL has no silent output here";
    }

    std::unique_ptr<Audio> audio_;
};

TEST_F(AudioDeviceTest, OverlappingEffectsShareAFixedPool) {
    Audio& audio = *audio_;
    for (int i = 0; i < Audio::kVoices + 5; ++i)
        audio.PlayOneShot(i % 2 ? "coin" : "gem", 1, 0.8f + 0.02f * i);
    EXPECT_EQ(audio.PlayingOneShots(), Audio::kVoices);
    audio.Update(0.1f);
    EXPECT_EQ(audio.PlayingOneShots(), Audio::kVoices);
    audio.Update(2);
    EXPECT_EQ(audio.PlayingOneShots(), 0);
}

TEST_F(AudioDeviceTest, MutingDropsEffectsAndPausingHoldsThem) {
    Audio& audio = *audio_;
    audio.SetMuted(true);
    audio.PlayOneShot("level_up");
    EXPECT_EQ(audio.PlayingOneShots(), 0);
    audio.SetMuted(false);

    audio.PlayOneShot("level_up");
    audio.Pause(true);
    audio.PlayOneShot("pop");
    audio.Update(10);
    EXPECT_EQ(audio.PlayingOneShots(), 1);
    audio.Pause(false);
    audio.Update(10);
    EXPECT_EQ(audio.PlayingOneShots(), 0);
}

TEST_F(AudioDeviceTest, MusicStartsOnceRenderedAndFadesBetweenTracks) {
    Audio& audio = *audio_;
    audio.SetMusicVolume(0.5f);
    audio.PlayMusic("home");
    audio.PlayMusic("board");
    EXPECT_TRUE(audio.IsRenderingMusic());
    for (int wait = 0; wait < 6000 && audio.IsRenderingMusic(); ++wait) {
        audio.Update(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(audio.IsRenderingMusic());
    for (int frame = 0; frame < 60; ++frame) audio.Update(1.0f / 60);
    EXPECT_EQ(audio.CurrentMusic(), "board");
    audio.StopMusic(0.2f);
    for (int frame = 0; frame < 30; ++frame) audio.Update(1.0f / 60);
    EXPECT_EQ(audio.CurrentMusic(), "");
    // Rendered once: playing it again starts at once.
    audio.PlayMusic("home");
    EXPECT_FALSE(audio.IsRenderingMusic());
}

}  // namespace
}  // namespace nest
