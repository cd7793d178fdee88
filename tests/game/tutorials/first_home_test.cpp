// The go-to-home and first renovation tutorials, each from a save just before its trigger.
#include <gtest/gtest.h>

#include "tutorial_play_test.h"

namespace nest::testing {
namespace {

class FirstHomeTest : public TutorialPlayTest {
protected:
    /// Starts the game where it starts, without going to the board.
    void Launch() {
        driver_ = std::make_unique<Driver>(Driver::Options{
            .dataDir = dir_, .now = now_, .tutorials = true, .doneTutorials = doneTutorials_});
        Run("wait 5");
    }
};

TEST_F(FirstHomeTest, GoToHomeBeginsAtStartUpOnTheBoardAndEndsAsTheHomeOpens) {
    PlayOnly({"GoToHome"});
    Launch();
    EXPECT_EQ(Tutorial(), "GoToHome");
    EXPECT_EQ(*Run("look").Find("set")->GetString(), "Board");
    ExpectPointerAt("ToHomeButton");
    Run("tap ToHomeButton");
    Run("wait 2");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_EQ(*Run("look").Find("set")->GetString(), "Home");
    EXPECT_TRUE(SavedComplete("GoToHome"));
}

TEST_F(FirstHomeTest, TheFirstRenovationWaitsForAPlayerWhoHasBoughtNothing) {
    PlayOnly({"FirstRenovation"});
    EditSave([](PlayerData& save) { save.PurchasedUpgrades = {0}; });
    Run("tap ToHomeButton");
    Run("wait 3");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_FALSE(SavedComplete("FirstRenovation"));
    EXPECT_TRUE(HasTarget("ToBoardButton"));
}

}  // namespace
}  // namespace nest::testing
