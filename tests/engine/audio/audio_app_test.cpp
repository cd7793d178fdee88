// The application's audio: silent in tests, paused in the background, and loud about a sound that
// the game asks for by a name no recipe has.
#include <gtest/gtest.h>

#include "app_test.h"
#include "engine/audio/audio.h"

namespace nest {
namespace {

class AudioAppTest : public testing::AppTest {};

TEST_F(AudioAppTest, PlaysSilentlyPausesInTheBackgroundAndReportsUnknownNamesOnce) {
    Audio& audio = GetApp().GetAudio();
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_TRUE(audio.Library().HasEffect("pop"));

    GetApp().SetFocus(false);
    EXPECT_TRUE(audio.IsPaused());
    GetApp().SetFocus(true);
    EXPECT_FALSE(audio.IsPaused());

    ExpectError("No sound effect named 'nope'");
    ExpectError("No music named 'lullaby'");
    audio.PlayOneShot("nope");
    audio.PlayOneShot("nope", 0.5f);
    audio.PlayMusic("lullaby");
    audio.PlayOneShot("pop");
    audio.PlayMusic("home");
    Frames(3);
    EXPECT_EQ(GetApp().GetLog().ErrorCount(), 2);
    EXPECT_EQ(audio.CurrentMusic(), "home");
}

}  // namespace
}  // namespace nest
