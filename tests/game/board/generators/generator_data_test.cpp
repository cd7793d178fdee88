// The spawn roll with its memory, and the table look-up by id.
#include <gtest/gtest.h>

#include "app_test.h"
#include "board/generators/generator_data.h"

namespace nest {
namespace {

using GeneratorDataTest = testing::AppTest;

// Checks the weighted roll, in which GetData picks an entry by its CurrentChance, puts that entry
// back to its base and lets the one passed over gain 0.005. The table itself holds this memory, so
// one roll changes the odds of the next. The look-up by id is checked apart from it.
GeneratorSpawnData Entry(MergeType type, float chance) {
    GeneratorSpawnData entry;
    entry.Type = type;
    entry.Chance = chance;
    return entry;
}

TEST_F(GeneratorDataTest, TheEntryNotPickedComesUpALittleSooner) {
    GeneratorData data;
    data.SpawnChances = {Entry(MergeType::BoxItem, 1), Entry(MergeType::PresentItem, 1)};
    const GeneratorSpawnData first = data.GetData();
    const std::size_t picked = first.Type == MergeType::BoxItem ? 0 : 1;
    EXPECT_FLOAT_EQ(data.SpawnChances[picked].CurrentChance, 1);
    EXPECT_FLOAT_EQ(data.SpawnChances[1 - picked].CurrentChance, 1.005f);
    // The range is the sum the roll was made with, 1 + 1, not the 2.005 that the weights add up to
    // afterwards.
    EXPECT_FLOAT_EQ(data.range, 2);

    // Every later roll puts the picked entry back to its base and raises the other.
    int picks[2] = {0, 0};
    for (int roll = 0; roll < 200; ++roll) {
        // Copied first, because GetData changes the weights that the checks below compare with.
        const float before[2] = {data.SpawnChances[0].CurrentChance, data.SpawnChances[1].CurrentChance};
        const std::size_t now = data.GetData().Type == MergeType::BoxItem ? 0 : 1;
        ++picks[now];
        EXPECT_FLOAT_EQ(data.range, before[0] + before[1]);
        EXPECT_FLOAT_EQ(data.SpawnChances[now].CurrentChance, 1);
        EXPECT_FLOAT_EQ(data.SpawnChances[1 - now].CurrentChance, before[1 - now] + 0.005f);
    }
    EXPECT_GT(picks[0], 50);
    EXPECT_GT(picks[1], 50);
}

TEST_F(GeneratorDataTest, ATableOfZeroWeightsAlwaysGivesItsFirstEntry) {
    GeneratorData data;
    data.SpawnChances = {Entry(MergeType::BoxItem, 0), Entry(MergeType::PresentItem, 0),
                         Entry(MergeType::CleanerItem, 0)};
    for (int roll = 0; roll < 100; ++roll) ASSERT_EQ(data.GetData().Type, MergeType::BoxItem) << roll;
}

TEST_F(GeneratorDataTest, AnUnknownIdGivesTheDefaultTable) {
    GeneratorSpawnDb db;
    db.Data.emplace_back(0, GeneratorData{});
    db.Data.emplace_back(3, GeneratorData{});
    // Id 3 sits at position 1, so the two values tell a look-up by id from one by position.
    db.Data[0].second.MaxUses = 11;
    db.Data[1].second.MaxUses = 33;
    EXPECT_EQ(db.GetData(3).MaxUses, 33);
    ExpectError("Generator data for 7 not present");
    EXPECT_EQ(db.GetData(7).MaxUses, 11);
}

}  // namespace
}  // namespace nest
