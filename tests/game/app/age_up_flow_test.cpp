// The age-up played through the driver only: a finished first room, the small meter on the board, the
// age-up screen, the photo, the next room with its story, and a restart that keeps the new age.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "board_game_test.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "foundation/persistence/player_data.h"

namespace nest {
namespace {

class AgeUpFlowTest : public testing::BoardGameTest {
protected:
    /// The number of upgrades of the shipped room `index`.
    static int RoomUpgrades(int index) {
        std::ifstream in(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "rooms" /
                         ("room_" + std::to_string(index) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<JsonValue> room = JsonValue::Parse(text.str());
        return room ? static_cast<int>(room->Find("Upgrades")->Items().size()) : 0;
    }
    /// A new game whose first room has every upgrade bought.
    void PrepareFinishedRoom(int upgrades) {
        EditSave([upgrades](PlayerData& save) {
            save.PurchasedUpgrades.clear();
            for (int i = 0; i < upgrades; ++i) save.PurchasedUpgrades.push_back(i);
        });
    }
    bool ScreenOpen(const std::string& screen) {
        const JsonValue look = Run("look");
        for (const JsonValue& open : look.Find("screens")->Items())
            if (*open.GetString() == screen) return true;
        return false;
    }
    int LevelIndex() { return static_cast<int>(*Run("look").Find("level_index")->GetInt64()); }
};

TEST_F(AgeUpFlowTest, AFinishedRoomAgesUpFromTheBoardIntoTheNextRoom) {
    PrepareFinishedRoom(RoomUpgrades(0));
    ASSERT_TRUE(HasTarget("AgeMeterMini"));
    Run("tap AgeMeterMini");  // a finished room: home, with the age-up screen open
    Run("wait 1.5");
    EXPECT_EQ(*Run("look").Find("set")->GetString(), "Home");
    ASSERT_TRUE(HasTarget("LevelUpButton"));
    Run("tap LevelUpButton");
    Run("wait 2");
    EXPECT_FALSE(HasTarget("LevelUpButton"));
    EXPECT_EQ(LevelIndex(), 0);  // the photo is taken of the finished room first
    Run("wait 4");
    EXPECT_EQ(LevelIndex(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "CameraScreenshot0.jpg"));

    // The next room's story plays; the home screen comes back once it ends.
    for (int i = 0; i < 12 && ScreenOpen("UIViewDialog"); ++i) {
        Run("tap DialogTap");
        Run("wait 1.5");
    }
    Run("wait 1.5");
    EXPECT_FALSE(ScreenOpen("UIViewDialog"));
    // The first age-up brings the starter pack; the home comes back once it is closed.
    ASSERT_TRUE(ScreenOpen("UIViewSpecialOffer"));
    Run("tap OfferCloseButton");
    Run("wait 1");
    EXPECT_TRUE(ScreenOpen("UIViewHome"));
    EXPECT_TRUE(HasTarget("AgeUpButton"));
    EXPECT_EQ(Run("look").Find("errors")->Items().size(), 0u);

    Start();
    EXPECT_EQ(LevelIndex(), 1);
}

}  // namespace
}  // namespace nest
