// The effect voices: a new sound takes a silent slot, or cuts off the one that started first.
#include <gtest/gtest.h>

#include "engine/audio/voice_pool.h"

namespace nest {
namespace {

TEST(VoicePoolTest, StealsTheOldestWhenEverySlotSounds) {
    VoicePool pool(4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pool.Start(10), i);
    EXPECT_EQ(pool.PlayingCount(), 4);

    EXPECT_EQ(pool.Start(10), 0);
    EXPECT_EQ(pool.Start(10), 1);
    // Slot 0 is now the newest, so the next steal moves on rather than back.
    EXPECT_EQ(pool.Start(10), 2);
    EXPECT_EQ(pool.PlayingCount(), 4);
}

TEST(VoicePoolTest, PrefersASilentSlotToStealing) {
    VoicePool pool(3);
    pool.Start(5);  // slot 0, the oldest
    pool.Start(1);  // slot 1, ends first
    pool.Start(5);  // slot 2
    pool.Advance(1.5f);
    EXPECT_FALSE(pool.IsPlaying(1));
    EXPECT_EQ(pool.PlayingCount(), 2);
    EXPECT_EQ(pool.Start(5), 1);

    pool.Advance(10);
    EXPECT_EQ(pool.PlayingCount(), 0);
    EXPECT_EQ(pool.Start(0.5f), 0);
}

}  // namespace
}  // namespace nest
