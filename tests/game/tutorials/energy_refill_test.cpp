// The energy-refill lesson played through the driver: the first shortage on the board points at the
// energy counter, then at the refill screen's free first refill, and unlocks refills for good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "economy/energy/energy_manager.h"
#include "engine/data/record.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "tutorial_play_test.h"
#include "tutorials/controller/tutorial_controller.h"

namespace nest {
namespace {

// The start board's energy generator.
constexpr const char* kGenerator = "tile:1,2";

class EnergyRefillTutorialTest : public testing::TutorialPlayTest {
protected:
    void SetUp() override {
        TutorialPlayTest::SetUp();
        doneTutorials_ = {"FirstMerge",    "FirstRenovation",   "UnlockedChest", "EmptyGenerator",
                          "LockedChest",   "CoinCollect",       "GoToHome",      "MergeChest",
                          "EnergyCollect", "EmptyGeneratorTwo", "ItemInfo",      "AgeUp"};
    }
    /// A new game with no energy left.
    void PrepareNoEnergy() {
        EditSave([](PlayerData& save) { save.Energy = 0; });
    }
    /// Selects the energy generator and asks it for a piece it cannot pay for.
    void RunShort() {
        Run(std::string("tap ") + kGenerator);
        Run("wait 0.3");
        AskAgain();
    }
    /// Asks the generator, already selected, once more.
    void AskAgain() {
        Run(std::string("tap ") + kGenerator);
        Run("wait 0.5");
    }
};

TEST_F(EnergyRefillTutorialTest, TheFirstShortageLeadsToTheFreeRefillAndUnlocksRefills) {
    PrepareNoEnergy();
    RunShort();
    ASSERT_EQ(Tutorial(), "EnergyRefill");
    EXPECT_FALSE(PersistentData::Data().EnergyData.ShouldAllowRefills);
    EXPECT_FALSE(ScreenOpen("UIViewEnergyRefill"));
    const std::vector<glm::vec2> onCounter = Pointers();
    ASSERT_EQ(onCounter.size(), 1u);
    EXPECT_FALSE(HasTarget("ToHomeButton"));
    EXPECT_FALSE(HasTarget("EnergyButton"));

    // The catcher takes the first tap; then the counter alone takes taps.
    Run("tap TutorialCatcher");
    Run("wait 0.5");
    EXPECT_FALSE(HasTarget("TutorialCatcher"));
    EXPECT_FALSE(HasTarget("GemButton"));
    EXPECT_EQ(Pointers().front(), onCounter.front()) << "the finger stays on the counter";
    // The finger points at the middle of the counter, whose press area reaches over its plus sign.
    ExpectPointerAt("EnergyButton");
    Run("tap EnergyButton");
    Run("wait 0.5");
    EXPECT_TRUE(Pointers().empty()) << "the finger waits for the screen to settle";
    Run("wait 1.5");
    ExpectPointerAt("FirstRefillButton");

    Run("tap FirstRefillButton");
    Run("wait 1");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_TRUE(Pointers().empty());
    EXPECT_TRUE(HasTarget("ToHomeButton"));
    EXPECT_TRUE(HasTarget("GemButton"));
    EXPECT_TRUE(OnDisk().EnergyData.ShouldAllowRefills);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(EnergyRefillTutorialTest, AnyEnergyChangeEndsTheLastStepAndTheUnlockIsSaved) {
    PrepareNoEnergy();
    RunShort();
    Run("tap TutorialCatcher");
    Run("tap EnergyButton");
    Run("wait 0.5");
    ASSERT_EQ(Tutorial(), "EnergyRefill");
    // Energy that comes from anywhere else ends the lesson as well, and still unlocks refills.
    EnergyManager::Give(1);
    Run("wait 0.5");
    EXPECT_EQ(Tutorial(), "");
    EXPECT_TRUE(OnDisk().EnergyData.ShouldAllowRefills);
    Start();
    RunShort();
    EXPECT_EQ(Tutorial(), "") << "complete: never again";
}

TEST_F(EnergyRefillTutorialTest, AFailedGateKeepsItWaitingAndARestartHalfWayReplaysIt) {
    PrepareNoEnergy();
    // Another tutorial playing: nothing happens, and the next shortage is heard again.
    TutorialController::Instance().tutorialIsPlaying = true;
    RunShort();
    EXPECT_EQ(Tutorial(), "");
    TutorialController::Instance().tutorialIsPlaying = false;
    AskAgain();
    EXPECT_EQ(Tutorial(), "EnergyRefill");

    // Left half-way, it is not complete and plays again at the next shortage.
    Run("tap TutorialCatcher");
    Start();
    EXPECT_EQ(Tutorial(), "");
    RunShort();
    EXPECT_EQ(Tutorial(), "EnergyRefill");
}

}  // namespace
}  // namespace nest
