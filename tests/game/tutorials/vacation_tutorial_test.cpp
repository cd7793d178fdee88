// The vacation lesson played through the driver: from level 14, with the vacation still locked, it
// points at the album, unlocks the vacation as the album opens and follows the player to a vacation
// quest panel. It blocks nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/levels/level_controller.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_data.h"
#include "home/vacation/vacation_controller.h"
#include "tutorial_play_test.h"
#include "tutorials/vacation/tutorial_sequence_vacation.h"

namespace nest {
namespace {

/// Level 14 is the fourteenth task list.
constexpr int kFirstList = TutorialSequenceVacation::kFirstLevel - 1;

class VacationTutorialTest : public testing::TutorialPlayTest {
protected:
    void SetUp() override {
        TutorialPlayTest::SetUp();
        PlayOnly({"Vacation"});
    }
    /// A game on task list `list`, the vacation locked unless `unlocked`, started at home.
    void StartOnList(int list, bool unlocked = false) {
        Start();
        if (unlocked) VacationController::Instance().UnlockVacation();
        EditSave([list](PlayerData& save) { save.CurrentTaskListId = list; });
        GoHome();
    }
    void GoHome() {
        Run("tap ToHomeButton");
        Run("wait 2");
    }
    static TutorialSequenceVacation* Lesson() {
        for (auto* seq :
             App::Current().GetScenes().Current()->FindObjectsOfType<TutorialSequenceVacation>(true))
            return seq;
        return nullptr;
    }
    bool Prompts() { return Shows(Strings::Get("TUT_VACATION_ALBUM")); }
};

TEST_F(VacationTutorialTest, BeginsAtTheStartFromLevelFourteenWhileTheVacationIsLocked) {
    struct Case {
        int list;
        bool unlocked;
        bool begins;
    };
    for (const Case c : {Case{kFirstList - 1, false, false}, Case{kFirstList, false, true},
                         Case{kFirstList + 1, false, true}, Case{kFirstList, true, false}}) {
        SCOPED_TRACE("list " + std::to_string(c.list) + (c.unlocked ? ", unlocked" : ", locked"));
        StartOnList(c.list, c.unlocked);
        EXPECT_EQ(Tutorial() == "Vacation", c.begins) << "begun at the start, without a purchase";
        EXPECT_EQ(Lesson()->IsPlaying(), c.begins);
        EXPECT_TRUE(Errors().empty());
        TearDown();
        SetUp();
    }
}

TEST_F(VacationTutorialTest, ItsFirstPromptComesASecondAfterTheBeginAndPointsAtTheAlbum) {
    StartOnList(kFirstList);
    // Started again, on the clock from the scene's first frame.
    now_ = *driver_->Execute("look").Find("now")->GetString();
    driver_.reset();
    driver_ = std::make_unique<Driver>(
        Driver::Options{.dataDir = dir_, .now = now_, .tutorials = true, .doneTutorials = doneTutorials_});
    for (int i = 0; i < 400 && Tutorial() != "Vacation"; ++i) Run("wait 0.05");
    ASSERT_EQ(Tutorial(), "Vacation");
    EXPECT_FALSE(Prompts());
    Run("wait 0.85");
    EXPECT_FALSE(Prompts());
    Run("wait 0.25");
    EXPECT_TRUE(Prompts());
    ExpectPointerAt("AlbumButton", 8);
    // Nothing is blocked: the home's other buttons still take taps.
    EXPECT_TRUE(HasTarget("ToBoardButton"));
    EXPECT_FALSE(HasTarget("TutorialCatcher"));
    // On the board the album button is out of sight, and so is the pointer.
    Run("tap ToBoardButton");
    Run("wait 2");
    EXPECT_TRUE(Prompts());
    EXPECT_TRUE(Pointers().empty());
}

TEST_F(VacationTutorialTest, APurchaseBeginsItFromLevelFourteenOnly) {
    StartOnList(kFirstList - 1);
    const auto purchase = [] {
        UpgradeController& upgrades = UpgradeController::Instance();
        ASSERT_FALSE(upgrades.RoomUpgradeList.empty());
        upgrades.OnUpgradePurchased(*upgrades.RoomUpgradeList.front());
    };
    purchase();
    Run("wait 2");
    EXPECT_EQ(Tutorial(), "");
    // The age that reaches level 14 comes with a level-up in the same run.
    PersistentData::Data().CurrentTaskListId = kFirstList;
    purchase();
    EXPECT_EQ(Tutorial(), "Vacation");
}

TEST_F(VacationTutorialTest, ARestartBeforeTheUnlockReplaysItAndOneAfterNeverShowsIt) {
    StartOnList(kFirstList);
    ASSERT_EQ(Tutorial(), "Vacation");
    PersistentData::Save(false, false);
    Start();
    EXPECT_EQ(Tutorial(), "Vacation") << "not marked complete at its begin";

    VacationController::Instance().UnlockVacation();
    PersistentData::Save(false, false);
    Start();
    Run("wait 2");
    EXPECT_EQ(Tutorial(), "");
    ASSERT_NE(Lesson(), nullptr);
    EXPECT_FALSE(Lesson()->IsComplete()) << "left incomplete, but found unlocked";
}

}  // namespace
}  // namespace nest
