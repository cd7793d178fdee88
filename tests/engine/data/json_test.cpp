/*
 * Tests `JsonValue` by turning text into values and back, comparing against the exact output.
 * Parsing gives an empty result on bad text and, if asked, fills in a `JsonError` with the place.
 * Getters likewise give an empty result when the stored value does not fit the type asked for.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace nest {
namespace {

TEST(JsonTest, ParseAndDumpKeepOrderAndCompactness) {
    const std::string text =
        R"({"b":1,"a":[true,null,"x\n\"y\\",-2.5,18446744073709551615],"c":{"z":{},"y":[]},"\u0001":""})";
    const auto json = JsonValue::Parse(text);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->Dump(), text);
    EXPECT_EQ(json->Members().front().key, "b");
    EXPECT_EQ(json->Find("a")->Items()[4].GetUInt64(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(JsonValue::Parse(" [1, 2] \n")->Dump(), "[1,2]");
}

TEST(JsonTest, NumbersPrintShortestForTheirOwnType) {
    EXPECT_EQ(JsonValue(4.99f).Dump(), "4.99");
    // The same number as above, but as a double it needs more digits to be read back exactly.
    EXPECT_EQ(JsonValue(static_cast<double>(4.99f)).Dump(), "4.989999771118164");
    EXPECT_EQ(JsonValue(0.1).Dump(), "0.1");
    EXPECT_EQ(JsonValue(5.0f).Dump(), "5");
    EXPECT_EQ(JsonValue(std::numeric_limits<float>::infinity()).Dump(), "null");
    EXPECT_EQ(JsonValue(std::numeric_limits<std::int64_t>::min()).Dump(), "-9223372036854775808");
}

TEST(JsonTest, GettersConvertOnlyWhatFits) {
    EXPECT_EQ(JsonValue(3.0).GetInt64(), 3);
    EXPECT_FALSE(JsonValue(3.5).GetInt64());
    // Just above the largest signed 64-bit value, about 9.22e18, so the conversion has to be
    // refused.
    EXPECT_FALSE(JsonValue(9.3e18).GetInt64());
    EXPECT_FALSE(JsonValue("3").GetInt64());
    EXPECT_FALSE(JsonValue(-1).GetUInt64());
    EXPECT_FALSE(JsonValue(std::numeric_limits<std::uint64_t>::max()).GetInt64());
    EXPECT_EQ(JsonValue(7).GetDouble(), 7.0);
    EXPECT_FALSE(JsonValue(true).GetDouble());
    EXPECT_EQ(JsonValue().KindName(), std::string("null"));

    JsonValue object;
    object.Set("a", 1);
    object.Set("b", 2);
    // Replaces the value in place: "a" stays ahead of "b".
    object.Set("a", 3);
    EXPECT_EQ(object.Dump(), R"({"a":3,"b":2})");
    EXPECT_TRUE(object.Erase("a"));
    EXPECT_EQ(object.Dump(), R"({"b":2})");
    EXPECT_EQ(object.Find("a"), nullptr);
}

TEST(JsonTest, ErrorsGiveLineAndColumn) {
    JsonError error;
    EXPECT_FALSE(JsonValue::Parse("{\n  \"a\": tru\n}", &error));
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.column, 11);  // the line break that ended `tru`
    EXPECT_NE(error.ToString().find("line 2, column 11: "), std::string::npos) << error.ToString();

    // The last one is well-formed but too large for a double.
    for (const char* bad : {"", "{", "[1,]", "{\"a\":1} x", "nul", "1e400"}) {
        error = {};
        EXPECT_FALSE(JsonValue::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.message.empty()) << bad;
    }
    // Brackets that match but nest 100,000 deep must give a plain failure. Following them by
    // recursion could exhaust the stack.
    EXPECT_FALSE(JsonValue::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

}  // namespace
}  // namespace nest
