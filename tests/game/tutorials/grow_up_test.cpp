// The grow-up lesson played through the driver: from the third task list, with the daydream still
// locked, the player chooses a career, is led into the album's Daydream tab and onto the puzzle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/levels/level_controller.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/preferences.h"
#include "foundation/dialogs/dialog_data.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "home/daydream/day_dream_controller.h"
#include "tutorial_play_test.h"
#include "tutorials/grow_up/tutorial_sequence_grow_up.h"

namespace nest {
namespace {

class GrowUpTutorialTest : public testing::TutorialPlayTest {
protected:
    void SetUp() override {
        TutorialPlayTest::SetUp();
        PlayOnly({"GrowUp"});
    }
    /// A game on task list `list`, the daydream locked unless `unlocked`, started on the board.
    void StartOnList(int list, bool unlocked = false) {
        Start();
        if (unlocked) {
            DayDreamController::SaveData()->Unlocked = true;
            DayDreamController::SaveData()->SaveLocal();
        }
        EditSave([list](PlayerData& save) { save.CurrentTaskListId = list; });
    }
    void GoHome() {
        Run("tap ToHomeButton");
        Run("wait 2");
    }
    static TutorialSequenceGrowUp* Lesson() {
        for (auto* seq :
             App::Current().GetScenes().Current()->FindObjectsOfType<TutorialSequenceGrowUp>(true))
            return seq;
        return nullptr;
    }
    static bool Asks() {
        const TutorialSequenceGrowUp* lesson = Lesson();
        return lesson && lesson->IsPlaying() && lesson->currentStep == 0;
    }
    static std::string StoredCareer() {
        return App::Current().GetPreferences().GetString(TutorialSequenceGrowUp::kCareerChoiceKey, "none");
    }
    /// Chooses a career and checks that the lesson moves on to the album button.
    void Choose(const std::string& button) {
        ASSERT_TRUE(HasTarget(button));
        Run("tap " + button);
        Run("wait 0.5");
        ASSERT_EQ(Lesson()->currentStep, 1);
        EXPECT_FALSE(HasTarget(button));
    }
};

TEST_F(GrowUpTutorialTest, AsksOnlyFromTheThirdTaskListWhileTheDaydreamIsLocked) {
    struct Case {
        int list;
        bool unlocked;
        bool asks;
    };
    for (const Case c :
         {Case{1, false, false}, Case{2, false, true}, Case{6, false, true}, Case{2, true, false}}) {
        SCOPED_TRACE("list " + std::to_string(c.list) + (c.unlocked ? ", unlocked" : ", locked"));
        StartOnList(c.list, c.unlocked);
        Run("wait 3");
        EXPECT_EQ(Asks(), c.asks);
        EXPECT_EQ(Tutorial() == "GrowUp", c.asks);
        for (const char* career : {"CareerAstronaut", "CareerRockstar", "CareerAthlete"})
            EXPECT_EQ(HasTarget(career), c.asks) << career;
        EXPECT_TRUE(Errors().empty());
        TearDown();
        SetUp();
    }
}

TEST_F(GrowUpTutorialTest, WaitsOneSecondThenForAStoryAndASecondMore) {
    StartOnList(1);
    // The dialog opens on the level-up, before the lesson's first second is out.
    auto story = std::make_shared<DialogData>();
    story->dialog.push_back({GameScenes::Home, DialogInfo::Position::Bottom, {"TUT_GROW_UP_ASK"}});
    PersistentData::Data().CurrentTaskListId = 2;
    LevelController::Instance().OnLevelUp();
    UIViewDialog::ShowDialog(story);
    Run("wait 3");
    EXPECT_TRUE(UIViewDialog::IsOpen());
    EXPECT_FALSE(Asks()) << "the story holds the begin";
    UIViewDialog::Close();
    Run("wait 0.8");
    EXPECT_FALSE(Asks()) << "a second after the story";
    Run("wait 0.4");
    EXPECT_TRUE(Asks());
    // A level-up while it plays starts nothing more.
    LevelController::Instance().OnLevelUp();
    Run("wait 3");
    EXPECT_TRUE(Asks());
}

TEST_F(GrowUpTutorialTest, TheCareerPicksItsPuzzle) {
    struct Case {
        const char* button;
        const char* career;
        int puzzle;
    };
    for (const Case c : {Case{"CareerAstronaut", "astronaut", 0}, Case{"CareerRockstar", "rockstar", 1},
                         Case{"CareerAthlete", "athlete", 2}}) {
        SCOPED_TRACE(c.button);
        StartOnList(2);
        Run("wait 3");
        Choose(c.button);
        EXPECT_EQ(Lesson()->SelectedId, c.puzzle);
        EXPECT_EQ(StoredCareer(), c.career);
        TearDown();
        SetUp();
    }
    EXPECT_EQ(TutorialSequenceGrowUp::CareerPuzzle("astronaut"), 0);
    EXPECT_EQ(TutorialSequenceGrowUp::CareerPuzzle("Rockstar"), 0) << "texts are compared exactly";
}

TEST_F(GrowUpTutorialTest, ARestartAfterTheChoiceGoesOnWithTheStoredCareer) {
    StartOnList(2);
    Run("wait 3");
    Choose("CareerAthlete");
    // Quit before the album opens: the career comes back with the game.
    Start();
    EXPECT_EQ(StoredCareer(), "athlete");
    GoHome();
    EXPECT_EQ(Tutorial(), "GrowUp");
    EXPECT_EQ(Lesson()->currentStep, 1);
    EXPECT_EQ(Lesson()->SelectedId, 2);
    EXPECT_FALSE(HasTarget("CareerAthlete")) << "the choice is not asked again";
    EXPECT_TRUE(Shows(Strings::Get("TUT_GROW_UP_ALBUM")));
    ExpectPointerAt("AlbumButton", 8);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GrowUpTutorialTest, LeftBeforeTheUnlockItPlaysAgain) {
    StartOnList(2);
    Run("wait 3");
    ASSERT_TRUE(Asks());
    const auto stored = [this] {
        for (const auto& record : OnDisk().TutorialSaveDatas)
            if (record->TutorialSequenceId == "GrowUp") return record->IsComplete;
        return false;
    };
    // Marked complete as it began, and written so by the next save.
    PersistentData::Save(false, false);
    ASSERT_TRUE(stored());
    Start();
    Run("wait 3");
    EXPECT_TRUE(Asks()) << "the daydream is still locked, so the lesson is not done";

    // Once the daydream is open, a complete record holds.
    DayDreamController::Instance().UnlockDaydream();
    PersistentData::Save(false, false);
    ASSERT_TRUE(stored());
    Start();
    Run("wait 3");
    EXPECT_EQ(Tutorial(), "");
    ASSERT_NE(Lesson(), nullptr);
    EXPECT_FALSE(Lesson()->GetObject().ActiveInHierarchy()) << "a complete lesson's object is hidden";
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace nest
