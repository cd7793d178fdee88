/*
 * Checks how a life moves from one age to the next: progress through a room, the level table, and
 * the window whose button pays the rewards, takes a photo of the room and advances the level
 * index. Progress comes from the loaded room's upgrades and the purchases in the main save, so a
 * test sets up both with Room() before it opens the window. The button starts a sequence that
 * plays over several seconds of frames, and its results are checked after running them. The meters
 * read the same progress.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../home/home_room_test.h"
#include "economy/levels/age_meter.h"
#include "economy/levels/age_meter_mini.h"
#include "economy/levels/level_controller.h"
#include "economy/levels/ui_view_level_up.h"
#include "economy/rewards/reward_controller.h"
#include "engine/core/transform.h"
#include "engine/data/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "home/photo/photo_writer.h"
#include "home/rooms/room_controller.h"
#include "services/analytics/product_analytics.h"
#include "services/device/device_identity.h"
#include "services/services.h"

namespace nest::testing {
namespace {

class LevelControllerTest : public HomeRoomTest {
protected:
    /// A room of `upgrades` upgrades, of which the first `bought` are bought in the main save.
    RoomSettings& Room(int upgrades, int bought) {
        std::vector<UpgradeSpec> specs(static_cast<std::size_t>(upgrades));
        RoomSettings& room = LoadRoom(specs);
        PlayerData& save = PersistentData::Data();
        // Some tests call Room() several times, so purchases of an earlier room are dropped first.
        // Upgrades are numbered from 0: Room(4, 2) leaves 0 and 1 bought, which is half.
        save.PurchasedUpgrades.clear();
        for (int i = 0; i < bought; ++i) save.PurchasedUpgrades.push_back(i);
        return room;
    }
    UIViewLevelUp& View() { return *UIViewLevelUp::Instance(); }
    bool Shown(const Handle<Object>& object) { return object && object->ActiveSelf(); }
    int Index() { return PersistentData::Data().CurrentTaskListId; }
    // A log that was never written reads as an empty string, so a search in it simply finds
    // nothing.
    std::string AnalyticsLog() {
        std::ifstream in(GetApp().GetDataFolder().Path("logs/analytics.jsonl"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// Presses the level-up button and plays the sequence to its end.
    void PlayAgeUp(int presses = 1) {
        // The presses follow each other with no frame between them, so the second one arrives
        // before the sequence has moved on.
        for (int i = 0; i < presses; ++i) View().LevelUpButton->OnClick();
        Run(5);
        // The photo may still be on its way to disk when the sequence ends, so its writers are
        // joined before a test looks for the file or loads another room.
        GetApp().Static<PhotoWriter>().JoinAll();
    }
};

TEST_F(LevelControllerTest, ProgressQueriesFollowTheRoomAndTheBoard) {
    struct Case {
        const char* name;
        int upgrades;
        int bought;
        bool eventBoard;
        float percent;
        bool canLevelUp;
    };
    // An empty room reports 0 and still allows the age-up, so being allowed is not the same as a
    // percentage of 1. The event board case has the same empty room and must refuse.
    const Case cases[] = {
        {"a room without upgrades", 0, 0, false, 0.0f, true},
        {"half bought", 4, 2, false, 0.5f, false},
        {"all bought", 4, 4, false, 1.0f, true},
        // The main save's purchases belong to the main room, never to the event room.
        {"on the event board", 0, 0, true, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room(c.upgrades, c.bought);
        // Switched only after Room() has loaded the main room and written its purchases, and
        // switched back after the checks so that the next case starts on the main board.
        SaveManager::SetEventBoard(c.eventBoard);
        EXPECT_FLOAT_EQ(LevelController::GetCompletedPercent(), c.percent);
        EXPECT_EQ(LevelController::CanLevelUp(), c.canLevelUp);
        SaveManager::SetEventBoard(false);
    }
}

TEST_F(LevelControllerTest, TheLevelsFileHasTheLifesFifteenAgesAndTheQueriesReadIt) {
    const std::vector<int> ages = {0, 1, 2, 3, 5, 7, 9, 11, 13, 16, 20, 24, 28, 33, 47};
    const int last = static_cast<int>(ages.size()) - 1;
    // Has to stop the test on a mismatch, because the loop uses the same index for this list and
    // for the level table.
    ASSERT_EQ(LevelController::GetAllAges(), static_cast<int>(ages.size()));
    for (int i = 0; i <= last; ++i) {
        SCOPED_TRACE(i);
        PersistentData::Data().CurrentTaskListId = i;
        EXPECT_EQ(LevelController::GetAge(), ages[i]);
        EXPECT_EQ(LevelController::GetLevel(), i + 1);
        EXPECT_EQ(LevelController::NewLevelAvailable(), i < last);
        // Index 4 is level 5 at age 5, with 7 to come. Index 14 is level 15 at age 47, where -1
        // stands for no next age.
        EXPECT_EQ(LevelController::GetNextAge(), i < last ? ages[i + 1] : -1);
    }
    // Each level has its room, and every text the age-up shows is in the tables.
    EXPECT_EQ(RoomController::Instance().RoomCount(), LevelController::GetAllAges());
    for (const char* key : {"LEVEL_UP_TXT", "LEVEL_UP_REWARDS_TXT", "AGE_UP_NOW", "HAPPY_BIRTHDAY",
                            "COLLECT_REWARD_NOW", "MORE_AGES_COMING"})
        EXPECT_TRUE(Strings::Has(key)) << key;
    for (const LevelUpData& level : LevelController::Data()) {
        if (!level.DialogData) continue;
        for (const DialogInfo& entry : level.DialogData->dialog)
            for (const std::string& sentence : entry.sentences)
                EXPECT_TRUE(Strings::Has(sentence)) << "level " << level.Level << ": " << sentence;
    }
}

TEST_F(LevelControllerTest, TheLastLevelOffersNoAgeUpAndLevelUpDoesNothing) {
    constexpr int kLast = 14;
    PersistentData::Data().CurrentTaskListId = kLast;
    // The room is complete, so only the last level can be the reason that the button is missing.
    Room(2, 2);
    UIViewLevelUp::Open();
    EXPECT_EQ(View().AgeUpText->text, Strings::Get("MORE_AGES_COMING"));
    EXPECT_EQ(View().RewardsText->text, Strings::Get("LEVEL_UP_REWARDS_TXT"));
    EXPECT_FALSE(View().LevelUpButton->GetObject().ActiveSelf());
    EXPECT_TRUE(Shown(View().ComingSoonText));
    // A full meter on the last level shows no ready mark.
    EXPECT_FLOAT_EQ(View().AgeMeter->FillAmount(), 1.0f);
    EXPECT_FALSE(Shown(View().AgeMeter->AgeUpVisuals));

    const int rewards = RewardController::Instance().GetRewardCount();
    // Called directly, past the hidden button, so the refusal must come from LevelUp itself. The
    // two seconds after it give a wrongly started sequence time to show.
    LevelController::Instance().LevelUp();
    Run(2);
    EXPECT_EQ(Index(), kLast);
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), rewards);
}

TEST_F(LevelControllerTest, AnUnfinishedRoomShowsTheIncompleteButton) {
    Room(3, 1);
    UIViewLevelUp::Open();
    EXPECT_EQ(View().AgeUpText->text, Strings::Get("LEVEL_UP_TXT"));
    EXPECT_FALSE(View().LevelUpButton->GetObject().ActiveSelf());
    EXPECT_TRUE(Shown(View().IncompleteButton));
    // Hiding the button is not enough: with no listener attached, a click raised from code cannot
    // start the age-up either.
    EXPECT_FALSE(View().LevelUpButton->OnClick.HasListeners());
}

TEST_F(LevelControllerTest, TheAgeUpPaysEveryRewardOnceAndMovesToTheNextLevel) {
    // Four rewards in a view of four icons: three show, the fourth icon is the puzzle piece's.
    LevelUpData& level = LevelController::Data()[0];
    // Only the fourth reward has level 2, which lets the test recognise it later as the current
    // one.
    level.Rewards = {{MergeType::Energy, 1, ""},
                     {MergeType::Coins, 0, ""},
                     {MergeType::Gems, 0, ""},
                     {MergeType::Energy, 2, "fourth"}};
    level.GivePuzzlePiece = true;
    Room(2, 2);
    UIViewLevelUp::Open();
    EXPECT_EQ(View().AgeUpText->text, Strings::Get("AGE_UP_NOW"));
    EXPECT_EQ(View().RewardsText->text,
              Strings::Get("HAPPY_BIRTHDAY") + "\n" + Strings::Get("COLLECT_REWARD_NOW"));
    ASSERT_EQ(View().RewardIcons.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(View().RewardIcons[k]->GetObject().ActiveSelf());
        EXPECT_TRUE(View().RewardIcons[k]->HasSprite());
    }

    // Started before the age-up so that its event reaches the log that is read below.
    GetServices().GetProductAnalytics().StartSdk(GetServices().GetDevice().UniqueIdentifier());
    const int before = RewardController::Instance().GetRewardCount();
    PlayAgeUp(2);
    // Four more rewards after two presses, not eight: the second press must not pay again.
    EXPECT_EQ(RewardController::Instance().GetRewardCount(), before + 4);
    EXPECT_EQ(RewardController::Instance().GetCurrentReward()->Level, 2);  // the fourth, on top
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(LevelController::GetAge(), 1);
    EXPECT_FALSE(UIViewLevelUp::IsOpen());
    // The event and the photo both carry index 0, the level just finished, although the save
    // already stands at 1.
    EXPECT_NE(AnalyticsLog().find("\"finished_level\":0"), std::string::npos);
    // The photo of the finished room.
    EXPECT_TRUE(std::filesystem::exists(GetApp().GetDataFolder().Path("CameraScreenshot0.jpg")));
}

// One second into the sequence the window is scaled to zero. A real opening in this complete room
// would attach the button's listener again, so its absence shows that the call was ignored. The
// index then ends at 1, not 2.
TEST_F(LevelControllerTest, OpeningMidSequenceIsIgnoredAndTheNextOpeningRestoresTheWindow) {
    Room(1, 1);
    UIViewLevelUp::Open();
    Run(1);
    View().LevelUpButton->OnClick();
    Run(1);
    EXPECT_FLOAT_EQ(View().Window->GetTransform().localScale.x, 0.0f);
    UIViewLevelUp::Open();  // the home meter's button, pressed during the photo
    EXPECT_FALSE(View().LevelUpButton->OnClick.HasListeners());
    Run(4);
    EXPECT_EQ(Index(), 1);
    GetApp().Static<PhotoWriter>().JoinAll();

    // The finished age-up left the window at scale zero, so this opening has to bring it back to
    // full size as well as show the state of an unfinished room.
    Room(1, 0);
    UIViewLevelUp::Open();
    Run(1);
    EXPECT_FLOAT_EQ(View().Window->GetTransform().localScale.x, 1.0f);
    EXPECT_TRUE(Shown(View().IncompleteButton));
}

TEST_F(LevelControllerTest, AMeterAnimatesAPurchaseOnlyAfterTheDialogCloses) {
    RoomSettings& room = Room(4, 0);
    Run(0.5);
    AgeMeterMini* mini = GetApp().GetScenes().FindObjectOfType<AgeMeterMini>(true);
    ASSERT_NE(mini, nullptr);
    // Brings the meter to the current progress at once, so the later change is measured from a
    // known 0.
    mini->Set();
    ASSERT_FLOAT_EQ(mini->FillAmount(), 0.0f);

    auto dialog = std::make_shared<DialogData>();
    dialog->dialog.push_back({GameScenes::Home, DialogInfo::Position::Bottom, {"LEVEL_UP_TXT"}});
    UIViewDialog::ShowDialog(dialog);
    Upgrades().PurchaseUpgrade(*room.Upgrades[0]);
    // Two seconds without movement show that the meter is waiting, since one second is enough for
    // it to reach 0.25, one upgrade of four, once the dialog is closed.
    Run(2);
    EXPECT_FLOAT_EQ(mini->FillAmount(), 0.0f);

    UIViewDialog::Close();
    Run(1);
    EXPECT_FLOAT_EQ(mini->FillAmount(), 0.25f);
}

}  // namespace
}  // namespace nest::testing
