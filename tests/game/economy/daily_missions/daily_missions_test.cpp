// Daily missions played through the real game: when they start, what finishing them pays (also
// across a kill), and the daily reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../../support/board_game_test.h"
#include "economy/daily_missions/daily_mission_meter.h"
#include "economy/daily_missions/mission_ui.h"
#include "economy/daily_missions/ui_view_daily_mission.h"
#include "economy/rewards/owed_reward_data.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/records/save_piece_data.h"

namespace nest::testing {
namespace {

/// The first level index at which missions run (the design's `_levelActive` is 2).
constexpr int kFirstActiveList = 3;
/// The tier-0 target of the pool's first mission, merges.
constexpr int kMergeTarget = 20;

class DailyMissionsTest : public BoardGameTest {
protected:
    /// A day with the first five pool missions and reward group 0 at tier 0, one merge short of the
    /// merge mission and with the generate mission done: the next merge finishes the day's second.
    static void OneMergeFromTheFirstMilestone(PlayerData& save) {
        save.CurrentTaskListId = kFirstActiveList;
        save._dailyMissionGroup = {0, 1, 2, 3, 4};
        save._missionRewardGroup = 0;
        save._ageTier = 0;
        save._mergeItems = kMergeTarget - 1;
        save._generateItems = 100;
    }
    int Stars() { return static_cast<int>(*Run("look").Find("stars")->GetInt64()); }
    bool IsOpen(const std::string& screen) {
        const JsonValue look = Run("look");
        for (const JsonValue& open : look.Find("screens")->Items())
            if (*open.GetString() == screen) return true;
        return false;
    }
    static int StackedCoins(const PlayerData& save) {
        int coins = 0;
        for (const auto& piece : save.SavePieceData)
            if (piece->Locked == LockState::Reward && piece->Type == MergeType::Coins && piece->Level == 0)
                ++coins;
        return coins;
    }
    /// Forgets the game played so far: the next `EditSave` starts a new one.
    void NewGame() {
        driver_.reset();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        now_ = Driver::Options{}.now;
    }
    void OpenMissions() {
        Run("tap ToHomeButton");
        Run("wait 2");
        Run("tap DailyMissionButton");
        Run("wait 1");
    }
};

TEST_F(DailyMissionsTest, MissionsStartAboveTheActiveLevelAndOpenFromTheHome) {
    struct Case {
        int level;
        bool active;
    };
    for (const Case& c : {Case{kFirstActiveList - 1, false}, Case{kFirstActiveList, true}}) {
        SCOPED_TRACE(c.level);
        NewGame();
        EditSave([&](PlayerData& save) {
            OneMergeFromTheFirstMilestone(save);
            save.CurrentTaskListId = c.level;
        });
        // Before activation nothing is counted: the merges counted so far are cleared at the next check.
        Run("drag tile:3,3 tile:3,4");
        Run("wait 1");
        EXPECT_EQ(OnDisk()._mergeItems, c.active ? kMergeTarget : 0);
        EXPECT_EQ(OnDisk()._dailyMissionGroup.empty(), !c.active);
        Run("tap ToHomeButton");
        Run("wait 2");
        EXPECT_EQ(HasTarget("DailyMissionButton"), c.active);
        if (!c.active) continue;
        Run("tap DailyMissionButton");
        Run("wait 1");
        EXPECT_TRUE(IsOpen("UIViewDailyMission"));
        const UIViewDailyMission& view = *UIViewDailyMission::Instance();
        EXPECT_EQ(view._mission[0]->_progress->text, std::to_string(kMergeTarget));
        EXPECT_TRUE(view._mission[0]->_complete->ActiveSelf());
        EXPECT_FALSE(view._mission[2]->_complete->ActiveSelf());
        EXPECT_FALSE(view._mission[0]->_button->GetObject().ActiveSelf());
        Run("tap MissionGoButton2");
        Run("wait 1");
        EXPECT_FALSE(IsOpen("UIViewDailyMission"));
        EXPECT_TRUE(IsOpen("UIViewBoard"));
    }
}

TEST_F(DailyMissionsTest, EachRowShowsTheCounterOfItsOwnKind) {
    // Tier 4, whose targets lie above every count below, so that each row shows its own count.
    struct Case {
        std::vector<int> group;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {{0, 1, 2, 3, 4}, {"11", "12", "4", "13", "14"}},
        {{1, 2, 3, 4, 5}, {"12", "4", "13", "14", "2"}},
    };
    for (const Case& c : cases) {
        NewGame();
        EditSave([&](PlayerData& save) {
            save.CurrentTaskListId = kFirstActiveList;
            save._ageTier = 4;
            save._dailyMissionGroup = c.group;
            save._mergeItems = 11;
            save._generateItems = 12;
            save._completeTasks = 4;
            save._spendEnergy = 13;
            save._spendStars = 14;
            save._useBooster = 2;
            save._watchRVs = 1;
            save._mergeLevels = 5;
        });
        OpenMissions();
        const UIViewDailyMission& view = *UIViewDailyMission::Instance();
        for (std::size_t row = 0; row < c.shown.size(); ++row) {
            EXPECT_EQ(view._mission[row]->_progress->text, c.shown[row]) << "row " << row;
            EXPECT_FALSE(view._mission[row]->_complete->ActiveSelf()) << "row " << row;
        }
        EXPECT_EQ(view._RVMission->_progress->text, "1");
        EXPECT_EQ(view._RVMission->_target->text, "/ 3");
    }
}

TEST_F(DailyMissionsTest, TheMergeLevelMissionCountsOnlyMergesToTheDaysLevel) {
    // At tier 0 the merge level is 5; the start board's generator merge makes level 1.
    EditSave([](PlayerData& save) {
        OneMergeFromTheFirstMilestone(save);
        save._dailyMissionGroup = {2, 3, 4, 5, 6};
    });
    Run("drag tile:3,3 tile:3,4");
    Run("wait 1");
    EXPECT_EQ(OnDisk()._mergeLevels, 0);
    EXPECT_EQ(UIViewDailyMission::GetMergeLevel(), 5);
    OpenMissions();
    const MissionUI& row = *UIViewDailyMission::Instance()->_mission[4];
    EXPECT_TRUE(row._otherText->GetObject().ActiveSelf()) << "the level to reach, shown from 1";
    EXPECT_EQ(row._otherText->text, "6");
    EXPECT_FALSE(row._progress->GetObject().ActiveSelf());
}

TEST_F(DailyMissionsTest, AFinishedMissionPaysCoinsThenTheMilestonePiecesAlsoAcrossAKill) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed before the banners" : "played through");
        NewGame();
        EditSave(OneMergeFromTheFirstMilestone);
        const int stars = Stars();
        Run("drag tile:3,3 tile:3,4");
        Run("wait 0.5");
        // The merge's own write already owes the mission's coins.
        const PlayerData saved = OnDisk();
        ASSERT_EQ(saved.Owed.Grants.size(), 1u);
        EXPECT_EQ(saved.Owed.Grants[0].Amount, 5);
        EXPECT_EQ(saved._milestonesClaimed, 0);
        if (kill) {
            now_ = *Run("look").Find("now")->GetString();
            std::string text;
            {
                std::ifstream in(dir_ / "Player_v3.Data");
                std::stringstream read;
                read << in.rdbuf();
                text = read.str();
            }
            driver_.reset();
            // What a kill leaves: the save as the merge wrote it.
            std::ofstream(dir_ / "Player_v3.Data") << text;
            Start();
        }
        Run("wait 8");
        const PlayerData after = OnDisk();
        EXPECT_EQ(Stars(), stars + 5);
        EXPECT_EQ(after._milestonesClaimed, 1) << "two missions reach the first milestone only";
        EXPECT_EQ(StackedCoins(after), 5) << "tier 0 pays five stars of level 0";
        EXPECT_TRUE(after.Owed.empty());
        // A restart shows no banner again and pays nothing twice.
        Start();
        Run("wait 8");
        EXPECT_EQ(Stars(), stars + 5);
        EXPECT_EQ(OnDisk()._milestonesClaimed, 1);
        EXPECT_TRUE(Run("look").Find("errors")->Items().empty());
    }
}

TEST_F(DailyMissionsTest, TheDailyResetDrawsANewDayAndRebuildsTheRows) {
    enum class How { Open, Away, Closed };
    struct Case {
        const char* name;
        How how;
        /// The game's clock at the start.
        const char* now;
    };
    for (const Case& c : {Case{"open", How::Open, "2027-03-01T09:58:30Z"},
                          Case{"in the background", How::Away, "2027-03-01T12:00:00Z"},
                          Case{"while closed", How::Closed, "2027-03-01T12:00:00Z"}}) {
        SCOPED_TRACE(c.name);
        NewGame();
        now_ = c.now;
        EditSave([](PlayerData& save) {
            OneMergeFromTheFirstMilestone(save);
            save._mergeItems = kMergeTarget;
            save._milestonesClaimed = 1;
        });
        OpenMissions();
        UIViewDailyMission* view = UIViewDailyMission::Instance();
        ASSERT_TRUE(view->_mission[0]->_complete->ActiveSelf());
        ASSERT_TRUE(view->_progressMeter->_rewards[0]->GetObject().Children().front()->ActiveSelf());
        // Past 10:00 the next reset is tomorrow's, 22 hours away; before it, today's.
        switch (c.how) {
            case How::Open:
                Run("wait 90");
                break;
            case How::Away:
                Run("away 80000");
                Run("wait 1");
                break;
            case How::Closed:
                driver_.reset();
                now_ = "2027-03-02T10:30:00Z";
                Start();
                OpenMissions();
                view = UIViewDailyMission::Instance();
                break;
        }
        const PlayerData save = OnDisk();
        EXPECT_EQ(save._mergeItems, 0);
        EXPECT_EQ(save._generateItems, 0);
        EXPECT_EQ(save._milestonesClaimed, 0);
        EXPECT_EQ(save._dailyMissionGroup.size(), 5u);
        EXPECT_FALSE(save.DailyMissionTimestamp.empty());
        for (const Handle<MissionUI>& row : view->_mission) {
            EXPECT_FALSE(row->_complete->ActiveSelf());
            EXPECT_EQ(row->_progress->text, "0");
        }
        for (const Handle<Image>& milestone : view->_progressMeter->_rewards)
            EXPECT_FALSE(milestone->GetObject().Children().front()->ActiveSelf());
    }
}

}  // namespace
}  // namespace nest::testing
