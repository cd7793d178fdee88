/*
 * Checks how saved records become JSON and come back. A dictionary is stored as two parallel
 * arrays, keyData and valueData, and texts are compared whole, so key order and number form count
 * as part of the format. Reading gives a value together with warnings, so a bad entry costs only
 * itself and not the rest of the record. The merge type tests at the end cover the families and
 * names of the enum that serves as key and piece type.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/data/record.h"
#include "foundation/records/merge_levels_dictionary.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/records/serialized_dictionary.h"

namespace nest {
namespace {

using Dictionary = SerializedDictionary<int, std::string>;

// Copies the pairs in iteration order, so comparing the result checks the order as well as the
// contents.
std::vector<std::pair<int, std::string>> Entries(const Dictionary& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

TEST(SerializedDictionaryTest, ReadsPairByPair) {
    struct Case {
        const char* stored;
        std::vector<std::pair<int, std::string>> entries;
        const char* storedAgain;
    };
    // Keys and values are matched by position and the shorter array decides: three keys with two
    // values give two entries, and the third key is gone when written again. A repeated key keeps
    // its first place but takes its last value, so keys 9,4,9,1 with a,b,c,d give 9:c, 4:b, 1:d.
    const Case cases[] = {
        {R"({"keyData":[],"valueData":[]})", {}, R"({"keyData":[],"valueData":[]})"},
        {R"({"keyData":[1,2,3],"valueData":["a","b"]})",
         {{1, "a"}, {2, "b"}},
         R"({"keyData":[1,2],"valueData":["a","b"]})"},
        {R"({"keyData":[5,5],"valueData":["a","b"]})", {{5, "b"}}, R"({"keyData":[5],"valueData":["b"]})"},
        {R"({"keyData":[9,4,9,1],"valueData":["a","b","c","d"]})",
         {{9, "c"}, {4, "b"}, {1, "d"}},
         R"({"keyData":[9,4,1],"valueData":["c","b","d"]})"},
        {R"({"valueData":["a"]})", {}, R"({"keyData":[],"valueData":[]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const ReadResult<Dictionary> read = ReadJson<Dictionary>(c.stored);
        // Uneven arrays, repeated keys and a missing array all have to read as Ok; none of them
        // counts as an error.
        EXPECT_TRUE(read.Ok());
        EXPECT_EQ(Entries(read.value), c.entries);
        EXPECT_EQ(ToJson(read.value), c.storedAgain);
    }
}

TEST(SerializedDictionaryTest, ABadKeyDropsItsPairAndIsReported) {
    const ReadResult<Dictionary> read =
        ReadJson<Dictionary>(R"({"keyData":[1,"two",3],"valueData":["a","b","c"]})");
    // The value "b" is dropped along with its unreadable key. If only the key were skipped, 3
    // would move up and be paired with "b" instead of "c".
    EXPECT_EQ(Entries(read.value), (std::vector<std::pair<int, std::string>>{{1, "a"}, {3, "c"}}));
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_NE(read.warnings[0].find("keyData[1]"), std::string::npos) << read.warnings[0];
}

TEST(SerializedDictionaryTest, KeepsTheOrderOfFirstInsertion) {
    MergeLevelsDictionary levels;
    levels[MergeType::TrashGen].MaxLevelReached = 2;
    levels.Set(MergeType::BoxItem, {4, {{3, true}}});
    levels.Set(MergeType::TrashGen, {6, {}});  // replaced in place
    // A lookup with brackets is enough to insert an entry with default values, and it shows up in
    // the written text as level 0 with no items.
    levels[MergeType::Coins];
    EXPECT_EQ(ToJson(levels), R"({"keyData":[111,1,1001],"valueData":[{"MaxLevelReached":6,"ItemData":[]},)"
                              R"({"MaxLevelReached":4,"ItemData":[{"Level":3,"RewardReady":true}]},)"
                              R"({"MaxLevelReached":0,"ItemData":[]}]})");
    // This takes out the middle entry, so Coins moves from position 2 to position 1 and a lookup
    // by key has to find it there.
    EXPECT_TRUE(levels.Erase(MergeType::BoxItem));
    EXPECT_FALSE(levels.Contains(MergeType::BoxItem));
    EXPECT_EQ(levels.At(MergeType::Coins).MaxLevelReached, 0) << "the index follows the removal";
    EXPECT_EQ(levels.begin()->first, MergeType::TrashGen);
    // Unlike the brackets, At does not insert a missing key but throws.
    EXPECT_THROW(levels.At(MergeType::Gems), std::out_of_range);
}

TEST(SavePieceDataTest, IsWrittenWithItsKeysInOrderAndPositionsAsNumbers) {
    SavePieceData piece;
    piece.Type = MergeType::TreasureFancy;
    piece.Level = 1;
    piece.Position = {3, 8};
    piece.Locked = LockState::Bubble;
    piece.Tag = "RV";
    EXPECT_EQ(ToJson(piece), R"({"Type":503,"Level":1,"Position":{"x":3,"y":8},"Locked":6,"LevelToUnlock":0,)"
                             R"("Tag":"RV","Uses":0,"TimeStamp":"","totalRefills":0})");

    // Earlier builds wrote the tile as floats.
    const ReadResult<SavePieceData> read = ReadJson<SavePieceData>(R"({"Position":{"x":2.0,"y":7.0}})");
    EXPECT_TRUE(read.Ok());
    EXPECT_EQ(read.value.Position, (Vector2Int{2, 7}));
    // 2.5 is not a whole number and 1e12 does not fit a 32-bit int. Each coordinate falls back to
    // 0 on its own, with its own warning, hence two.
    const ReadResult<SavePieceData> half = ReadJson<SavePieceData>(R"({"Position":{"x":2.5,"y":1e12}})");
    EXPECT_EQ(half.value.Position, (Vector2Int{0, 0}));
    EXPECT_EQ(half.warnings.size(), 2u);
}

TEST(MergeTypeTest, FamiliesAreRangesOfValues) {
    struct Case {
        MergeType type;
        bool booster, generator, chest, collectable;
    };
    // Each type belongs to one family at most, and MedicineItem to none of the four. None answers
    // as collectable, which callers of IsCollectable have to expect.
    const Case cases[] = {
        {MergeType::MedicineItem, false, false, false, false},
        {MergeType::SplitBooster, true, false, false, false},
        {MergeType::CoolerGen, false, true, false, false},
        {MergeType::SeasonalGen, false, true, false, false},
        {MergeType::TreasureTutorial, false, false, true, false},
        {MergeType::EventToken, false, false, false, true},
        {MergeType::None, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MergeTypeName(c.type));
        EXPECT_EQ(IsBooster(c.type), c.booster);
        EXPECT_EQ(IsGenerator(c.type), c.generator);
        EXPECT_EQ(IsChest(c.type), c.chest);
        EXPECT_EQ(IsCollectable(c.type), c.collectable);
    }
    EXPECT_EQ(MergeTypeName(MergeType::TreasureHA), "TreasureHA");
    // A value without an enumerator is named by its digits, so an unknown type still gives a
    // readable name.
    EXPECT_EQ(MergeTypeName(static_cast<MergeType>(4242)), "4242");
}

}  // namespace
}  // namespace nest
