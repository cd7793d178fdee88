// The puzzle file: the shipped one reads, and each kind of mistake stops start-up naming its field.
#include <gtest/gtest.h>

#include <string>

#include "app_test.h"
#include "engine/assets/assets.h"
#include "engine/data/record.h"
#include "home/daydream/day_dream_data.h"

namespace nest {
namespace {

// Puts the given puzzle behind five valid ones with Ids 0 to 4. It therefore sits at index 5, and
// the list just reaches the minimum of six.
std::string File(const std::string& sixth) {
    std::string text = R"({"Puzzles": [)";
    for (int i = 0; i < 5; ++i)
        text +=
            R"({"Id": )" + std::to_string(i) +
            R"(, "Name": "A", "Picture": "daydream/puzzle_0", "Size": 6, "RewardLevel": 1, "UnlockAge": 0},)";
    return text + sixth + "]}";
}

TEST(DayDreamData, MistakesNameTheirFieldAndReason) {
    // A valid sixth puzzle is read first, which shows that the five before it are accepted and
    // that later errors come from the sixth alone.
    const std::string good =
        R"({"Id": 5, "Name": "B", "Picture": "p", "Size": 20, "RewardLevel": 2, "UnlockAge": 9})";
    EXPECT_EQ(daydream_data::Parse(File(good), "puzzles.json").back().Size, 20);
    struct Case {
        std::string sixth, message;
    };
    // Each case breaks one field, such as Id 7 at place 5. The last puts text where a number
    // belongs and checks only that the field is named.
    const Case cases[] = {
        {R"({"Id": 7, "Name": "B", "Picture": "p", "Size": 6, "RewardLevel": 1, "UnlockAge": 0})",
         "puzzles.json: Puzzles[5].Id: must equal its place in the list, 5"},
        {R"({"Id": 5, "Name": "B", "Picture": "p", "Size": 9, "RewardLevel": 1, "UnlockAge": 0})",
         "puzzles.json: Puzzles[5].Size: must be 6, 12 or 20"},
        {R"({"Id": 5, "Name": "", "Picture": "p", "Size": 6, "RewardLevel": 1, "UnlockAge": 0})",
         "puzzles.json: Puzzles[5].Name: is empty"},
        {R"({"Id": 5, "Name": "B", "Picture": "p", "Size": 6, "RewardLevel": -1, "UnlockAge": 0})",
         "puzzles.json: Puzzles[5].RewardLevel: is below 0"},
        {R"({"Id": 5, "Name": "B", "Picture": "p", "Size": "six", "RewardLevel": 1, "UnlockAge": 0})",
         "Puzzles[5].Size"},
    };
    for (const Case& c : cases) {
        try {
            daydream_data::Parse(File(c.sixth), "puzzles.json");
            ADD_FAILURE() << "accepted: " << c.sixth;
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    try {
        // An empty list has no puzzle to blame, so the error names the list itself.
        daydream_data::Parse(R"({"Puzzles": []})", "puzzles.json");
        ADD_FAILURE() << "accepted an empty list";
    } catch (const RecordError& e) {
        EXPECT_NE(std::string(e.what()).find("Puzzles: must hold at least 6"), std::string::npos) << e.what();
    }
}

class ShippedDaydreams : public testing::AppTest {};

TEST_F(ShippedDaydreams, EveryPuzzleReadsWithItsPicture) {
    const auto& puzzles = daydream_data::Main(GetApp());
    // Stops on a short list, since the loop below would pass without checking anything if the list
    // were empty.
    ASSERT_GE(puzzles.size(), 6u);
    for (const DayDreamData& puzzle : puzzles) EXPECT_TRUE(GetApp().GetAssets().HasSprite(puzzle.Picture));
}

}  // namespace
}  // namespace nest
