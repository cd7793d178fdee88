/*
 * Drives the record macros through sample structs that are written to JSON and read back. Writing
 * follows the member list, while reading starts from a default object and replaces what the text
 * supplies in the right form. Problems in single values are collected as warnings with a path such
 * as Board[0].Level, and only the strict call turns them into an exception. Syntax errors are
 * reported apart from these, in parseError.
 */
#include "engine/data/record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace nest {
namespace {

// Stone is 3 although it is third in the list, so the 3 expected in the JSON can only be its value
// and not its index, 2.
enum class Kind { None, Wood, Stone = 3 };

/// A custom type, written as `[x,y]`.
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

// Pairs with NestFromJson below; the order pushed here is the order read there.
JsonValue NestToJson(const Cell& cell) {
    JsonValue array = JsonValue::MakeArray();
    array.Push(cell.x);
    array.Push(cell.y);
    return array;
}

bool NestFromJson(const JsonValue& json, Cell& out, RecordReader& reader) {
    // Returns before out is touched, so a value of the wrong shape leaves the cell as it was.
    if (!json.IsArray() || json.Size() != 2) return reader.WrongKind("an array of two", json);
    // The index passed along becomes part of the warning's path, as in Board[0].Position[1].
    reader.ReadElement(json.Items()[0], 0, out.x);
    reader.ReadElement(json.Items()[1], 1, out.y);
    // Still true when an element was wrong: the reader has noted it and the other element counts.
    // [1,"up"] thus gives {1,0} and one warning.
    return true;
}

struct Piece {
    Kind Type = Kind::None;
    int Level = 0;
    Cell Position;
    std::string Tag;
    // The names listed here are the JSON keys, so renaming a member changes the format.
    NEST_RECORD(Type, Level, Position, Tag)
};

struct Save {
    std::vector<std::shared_ptr<Piece>> Board;
    std::optional<int> Selected;
    std::map<std::string, float> Prices;
    std::vector<int> Owed;
    std::uint64_t Seed = 0;
    std::int8_t Small = 0;
    double Ratio = 0;
    bool Sound = true;
    std::shared_ptr<Piece> Held;
    JsonValue Extra;
    // Owed is the one member that disappears when empty; an empty Board is still written as [],
    // and an unset Selected or Held as null.
    NEST_RECORD(Board, Selected, Prices, NEST_OMIT_EMPTY(Owed), Seed, Small, Ratio, Sound, Held, Extra)
};

TEST(RecordTest, WritesCompactJsonInDeclarationOrder) {
    const Piece piece{Kind::Stone, 2, {1, -2}, "a\"b"};
    EXPECT_EQ(ToJson(piece), R"({"Type":3,"Level":2,"Position":[1,-2],"Tag":"a\"b"})");

    Save save;
    save.Prices["gem"] = 4.99f;
    // The text goes from Prices straight to Seed because Owed is empty.
    EXPECT_EQ(ToJson(save), R"({"Board":[],"Selected":null,"Prices":{"gem":4.99},"Seed":0,"Small":0,)"
                            R"("Ratio":0,"Sound":true,"Held":null,"Extra":null})");
    save.Owed = {5};
    EXPECT_NE(ToJson(save).find(R"("Owed":[5])"), std::string::npos);
}

TEST(RecordTest, RoundTripsEveryMemberKindAndReadsPointersAsNewObjects) {
    Save save;
    const auto piece = std::make_shared<Piece>(Piece{Kind::Wood, 4, {3, 5}, "x"});
    save.Board = {piece, piece, nullptr};
    save.Selected = 7;
    save.Prices = {{"a", 0.1f}, {"b", -2.5f}};
    save.Owed = {1, 2};
    // Needs all 64 bits; a detour through double, with its 53, would change it.
    save.Seed = std::numeric_limits<std::uint64_t>::max();
    save.Small = -128;
    // One third has no finite binary or decimal form, so it comes back equal only if enough digits
    // are written.
    save.Ratio = 1.0 / 3;
    save.Sound = false;
    save.Held = piece;
    save.Extra = *JsonValue::Parse(R"({"any":[1]})");

    const std::string text = ToJson(save);
    const ReadResult<Save> result = ReadJson<Save>(text);
    ASSERT_TRUE(result.Ok()) << result.warnings.front();
    const Save& back = result.value;
    // Equal text covers the members' values in one step; what follows checks what text cannot
    // show, such as which pointers share an object.
    EXPECT_EQ(ToJson(back), text);

    ASSERT_EQ(back.Board.size(), 3u);
    ASSERT_TRUE(back.Board[0] && back.Board[1] && back.Held);
    EXPECT_NE(back.Board[0], back.Board[1]);  // one object in memory, written twice, read as two
    EXPECT_NE(back.Board[0], back.Held);
    EXPECT_EQ(back.Board[1]->Position, (Cell{3, 5}));
    EXPECT_EQ(back.Board[2], nullptr);
    EXPECT_EQ(back.Seed, save.Seed);
    EXPECT_EQ(back.Ratio, save.Ratio);
    EXPECT_EQ(back.Prices.at("a"), 0.1f);
}

TEST(RecordTest, ReadingKeepsDefaultsForWhatIsMissingOrWrongAndReportsThePath) {
    const char* text = R"({
        "Board": [{"Level": "high", "Tag": "a", "Position": [1, "up"]}, {"Level": 2, "Unknown": 1}, 5],
        "Selected": "x", "Small": 300, "Prices": {"a": 1, "b": true}, "Sound": 0, "Later": {"a": [1]}
    })";
    const ReadResult<Save> result = ReadJson<Save>(text);
    EXPECT_FALSE(result.parseError);
    // Warnings follow the order of the members, not of the text: Prices comes before Small here.
    // The unknown keys "Unknown" and "Later" and the absent Ratio cause none.
    const std::vector<std::string> expected = {
        "Board[0].Level: expected a number, found a string",
        "Board[0].Position[1]: expected a number, found a string",
        "Board[2]: expected an object, found a number",
        "Selected: expected a number, found a string",
        "Prices.b: expected a number, found a bool",
        "Small: expected a whole number in range, found 300",
        "Sound: expected a bool, found a number",
    };
    EXPECT_EQ(result.warnings, expected);

    const Save& save = result.value;
    ASSERT_EQ(save.Board.size(), 3u);
    EXPECT_EQ(save.Board[0]->Level, 0);
    EXPECT_EQ(save.Board[0]->Tag, "a");
    EXPECT_EQ(save.Board[0]->Position, (Cell{1, 0}));
    EXPECT_EQ(save.Board[1]->Level, 2);
    // A bad element keeps its place as a null pointer, so the indices of the others do not shift.
    EXPECT_EQ(save.Board[2], nullptr);
    EXPECT_FALSE(save.Selected);
    EXPECT_EQ(save.Prices.at("a"), 1.0f);
    // The key of a bad map value is still added, with a zero value.
    EXPECT_EQ(save.Prices.at("b"), 0.0f);
    // 300 is beyond int8_t and is dropped whole; cutting it to 8 bits would have given 44.
    EXPECT_EQ(save.Small, 0);
    // The number 0 is not taken for false, so the default of true remains.
    EXPECT_TRUE(save.Sound);
    EXPECT_EQ(save.Ratio, 0);
}

TEST(RecordTest, TextThatIsNotJsonGivesDefaultsAndOnlyTheStrictCallThrows) {
    const ReadResult<Piece> result = ReadJson<Piece>("{\"Level\": 3,\n \"Tag\": }");
    ASSERT_TRUE(result.parseError);
    EXPECT_EQ(result.parseError->line, 2);
    EXPECT_EQ(result.value.Level, 0);

    EXPECT_EQ(FromJson<Piece>(R"({"Level":3})").Level, 3);
    // Valid JSON of the wrong kind also gives defaults without a throw.
    EXPECT_EQ(FromJson<Piece>("[]").Level, 0);

    EXPECT_THROW(FromJsonStrict<Piece>("{"), RecordError);
    try {
        FromJsonStrict<Piece>(R"({"Level":"x"})");
        FAIL() << "no throw";
    } catch (const RecordError& e) {
        // The exception carries the same path and wording as the warning.
        EXPECT_STREQ(e.what(), "Level: expected a number, found a string");
    }
    // An unknown key is no error even in the strict call.
    EXPECT_EQ(FromJsonStrict<Piece>(R"({"Level":3,"Other":1})").Level, 3);
}

struct Wide {
    // Each default equals the number in the member's name, so a mixed-up member shows in its
    // value.
    int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10;
    int f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20;
    int f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30;
    int f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40;
    int f41 = 41, f42 = 42, f43 = 43, f44 = 44, f45 = 45, f46 = 46, f47 = 47, f48 = 48, f49 = 49, f50 = 50;
    int f51 = 51, f52 = 52, f53 = 53, f54 = 54, f55 = 55, f56 = 56, f57 = 57, f58 = 58, f59 = 59, f60 = 60;
    std::string last;
    NEST_RECORD(f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
                f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38,
                f39, f40, f41, f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57,
                f58, f59, f60, NEST_OMIT_EMPTY(last))
};

TEST(RecordTest, LargeRecordsListEveryMember) {
    Wide wide;
    const JsonValue json = ToJsonValue(wide);
    // 61 members are listed, but last is empty and therefore omitted, which leaves f60 at the end.
    ASSERT_EQ(json.Size(), 60u);
    EXPECT_EQ(json.Members().back().key, "f60");
    EXPECT_EQ(json.Find("f60")->GetInt64(), 60);

    wide.last = "end";
    // Differs from the default of 33, so a member skipped in writing or reading would be noticed.
    wide.f33 = -1;
    const Wide back = FromJson<Wide>(ToJson(wide));
    EXPECT_EQ(back.f33, -1);
    EXPECT_EQ(back.last, "end");
}

}  // namespace
}  // namespace nest
