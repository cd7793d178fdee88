// The first age-up lesson played through the driver: buying the room's last upgrade shows two
// messages, then points at the age-up button until the age-up screen opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/data/json.h"
#include "engine/data/record.h"
#include "foundation/persistence/player_data.h"
#include "tutorial_play_test.h"

namespace nest {
namespace {

class AgeUpTutorialTest : public testing::TutorialPlayTest {
protected:
    void SetUp() override {
        TutorialPlayTest::SetUp();
        doneTutorials_ = {"FirstMerge",    "FirstRenovation",   "UnlockedChest", "EmptyGenerator",
                          "LockedChest",   "CoinCollect",       "GoToHome",      "MergeChest",
                          "EnergyCollect", "EmptyGeneratorTwo", "EnergyRefill",  "ItemInfo"};
    }
    /// The number of upgrades of the shipped first room.
    static int RoomUpgrades() {
        std::ifstream in(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "rooms" / "room_0.json");
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<JsonValue> room = JsonValue::Parse(text.str());
        return room ? static_cast<int>(room->Find("Upgrades")->Items().size()) : 0;
    }
    /// A new game, at home, whose first room lacks `missing` upgrades, with stars enough for them.
    void PrepareRoomShortOf(int missing) {
        const int bought = RoomUpgrades() - missing;
        EditSave([bought](PlayerData& save) {
            save.PurchasedUpgrades.clear();
            for (int i = 0; i < bought; ++i) save.PurchasedUpgrades.push_back(i);
            save.Currency = 100000;
        });
        Run("tap ToHomeButton");
        Run("wait 2");
    }
    /// Buys the upgrade the home offers next, through its tag and the quest panel, and lets its story
    /// play out.
    void BuyTheNextUpgrade() {
        if (!HasTarget("DoItButton")) {
            const JsonValue look = Run("look");
            const std::vector<JsonValue> tags = look.Find("upgrades")->Items();
            ASSERT_FALSE(tags.empty()) << look.Dump();
            Run("tap " + *tags.front().Find("target")->GetString());
            Run("wait 1");
        }
        Run("tap DoItButton");
        Run("wait 3");
        for (int i = 0; i < 12 && HasTarget("DialogTap"); ++i) {
            Run("tap DialogTap");
            Run("wait 1.5");
        }
    }
    const TutorialSequenceSaveData* SavedRecord(const std::string& id) {
        saved_ = OnDisk();
        for (const auto& record : saved_.TutorialSaveDatas)
            if (record->TutorialSequenceId == id) return record.get();
        return nullptr;
    }

    PlayerData saved_;
};

TEST_F(AgeUpTutorialTest, ThePurchaseThatCompletesTheRoomLeadsToTheAgeUpScreen) {
    PrepareRoomShortOf(2);
    BuyTheNextUpgrade();
    EXPECT_EQ(Tutorial(), "") << "the room is not complete yet";

    BuyTheNextUpgrade();
    ASSERT_EQ(Tutorial(), "AgeUp");
    // Two messages, each waiting for a tap, with nothing pointed at.
    for (int message = 0; message < 2; ++message) {
        EXPECT_TRUE(Pointers().empty()) << message;
        ASSERT_TRUE(HasTarget("TutorialCatcher")) << message;
        Run("tap TutorialCatcher");
        Run("wait 0.5");
    }
    // Then the home takes no taps but on its age-up button, where the finger points.
    EXPECT_FALSE(HasTarget("TutorialCatcher"));
    EXPECT_FALSE(HasTarget("ToBoardButton"));
    EXPECT_FALSE(HasTarget("StarButton"));
    ExpectPointerAt("AgeUpButton");

    Run("tap AgeUpButton");
    Run("wait 1");
    EXPECT_TRUE(ScreenOpen("UIViewLevelUp"));
    EXPECT_EQ(Tutorial(), "");
    EXPECT_TRUE(Pointers().empty());
    EXPECT_TRUE(HasTarget("LevelUpButton"));
    EXPECT_TRUE(Errors().empty());
    const TutorialSequenceSaveData* record = SavedRecord("AgeUp");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsComplete);
}

TEST_F(AgeUpTutorialTest, LeftHalfWayItIsCompleteAndDoesNotPlayAgain) {
    PrepareRoomShortOf(1);
    BuyTheNextUpgrade();
    ASSERT_EQ(Tutorial(), "AgeUp");
    Start();
    Run("tap ToHomeButton");
    Run("wait 2");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_TRUE(HasTarget("AgeUpButton"));
    const TutorialSequenceSaveData* record = SavedRecord("AgeUp");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsComplete) << "marked complete at its begin, so it is never armed again";
}

}  // namespace
}  // namespace nest
