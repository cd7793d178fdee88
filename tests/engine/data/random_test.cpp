/*
 * Checks the seeded generator in two ways: exact values for a known seed, and counts over many
 * draws for its ranges, chances, shuffles and picks. Each statistical test uses a fixed seed, so
 * its outcome repeats from run to run and the tolerances cannot fail by chance.
 */
#include "engine/data/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>

namespace nest {
namespace {

TEST(RandomTest, SameSeedSameSequenceEverywhere) {
    Random a(42), b(42), c(43);
    // Pinned so that a change of generator, which would change every seeded run, cannot pass unnoticed.
    EXPECT_EQ(a.Next(), 0x15780b2e0c2ec716ULL);
    // Catches up with the one number already drawn from a, so that both continue from the same
    // state.
    b.Next();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    EXPECT_NE(Random(42).Next(), c.Next());

    a.Reseed(42);
    EXPECT_EQ(a.Next(), 0x15780b2e0c2ec716ULL);
    // Seed 0 asks for a random seed, and Seed() reports the one drawn.
    EXPECT_NE(Random(0).Seed(), 0u);  // drawn from the device
}

TEST(RandomTest, IntegerRangesExcludeTheirTopAndCoverTheRest) {
    Random random(7);
    std::vector<int> counts(5);
    for (int i = 0; i < 50'000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        // Moves the values -2 to 2 onto the indices 0 to 4.
        ++counts[value + 2];
    }
    // 50,000 draws over 5 values make 10,000 each; the standard deviation is about 89, so 500 is a
    // wide margin.
    for (const int count : counts) EXPECT_NEAR(count, 10'000, 500);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    // The width of this range, 2^32 - 1, does not fit in an int.
    for (int i = 0; i < 1000; ++i) EXPECT_NE(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    Random random(9);
    // Starts at the opposite ends, so that draws can only pull the two apart.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100'000; ++i) {
        const float value = random.Range(0.1f, 0.3f);
        ASSERT_GE(value, 0.1f);
        ASSERT_LE(value, 0.3f);
        const float unit = random.Value();
        lowest = std::min(lowest, unit);
        highest = std::max(highest, unit);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, ChanceShufflePick) {
    Random random(11);
    int hits = 0;
    for (int i = 0; i < 20'000; ++i) {
        EXPECT_FALSE(random.Chance(0));
        EXPECT_TRUE(random.Chance(1));
        hits += random.Chance(0.25f);
    }
    EXPECT_NEAR(hits, 5'000, 300);

    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> shuffled = items;
    random.Shuffle(shuffled);
    // An unchanged order is a legal shuffle, but its odds are 1 in 20!, and the seed is fixed.
    EXPECT_NE(shuffled, items);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));

    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(random.Pick(items));
    // With 200 picks from 20 items, a given item is missed with odds of about 0.95^200, or 1 in
    // 28,000.
    EXPECT_EQ(picked.size(), items.size());
}

}  // namespace
}  // namespace nest
