// The A/B settings: the remote values with their cache and defaults, and what they change in the
// game scene (the interstitial delay, bubbles, the merge interstitial, the task lists, the review).
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "../online_test.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/pieces/board_piece.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_controller.h"
#include "economy/tasks/task_data.h"
#include "economy/tasks/task_list_db.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/ui/canvas.h"
#include "events/event_board/event_board_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "home/upgrades/upgrade_data.h"
#include "online/ab/ab_data.h"
#include "online/ab/max_ab_config.h"
#include "online/ads/ad_mgr.h"
#include "services/ads/local_ad_mediation.h"
#include "services/services.h"

namespace nest {
namespace {

// The SDK is initialised here, but ApplyABValues is left to each test, so that a test can first
// load remote values.
class MaxABConfigTest : public testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GetServices().GetAds().InitializeSdk();
        Frames(2);
    }
    ABVariables& Vars() { return MaxABConfig::Variables(); }
};

TEST_F(MaxABConfigTest, WithoutRemoteValuesTheDefaultsHoldAndNoCohortIsSent) {
    // With neither a remote nor a cached value, each variable takes its default and Debug still
    // lists it as coming from the cache. The experiment name stays empty, and then no cohort event
    // is sent.
    MaxABConfig::ApplyABValues();
    EXPECT_EQ(Vars().InterTimer, 45);
    EXPECT_EQ(Vars().TrustFundGroup, 0);
    EXPECT_EQ(Vars().StarterPackGroup, 0);
    EXPECT_EQ(Vars().Debug,
              "\nfromCache :  inter_time : 45\nfromCache :  trustfund_group : 0\nfromCache :  "
              "ab_experiment_name : ");
    EXPECT_TRUE(Events("product", "ab_cohort").empty());
}

/// A mediation whose experiment hands out values.
class RemoteABTest : public MaxABConfigTest {
protected:
    // Starts the services on a temporary content folder. The server data and the settings are
    // links to the source data, while ads.json is an edited copy, so the test never writes to the
    // source folder.
    void StartServices() override {
        // mkdtemp writes the unique name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/nest-content-XXXXXX";
        content_ = mkdtemp(pattern);
        const std::filesystem::path data = NEST_SOURCE_DATA_DIR;
        std::filesystem::create_directory_symlink(data / "server", content_ / "server");
        std::filesystem::create_symlink(data / "settings.json", content_ / "settings.json");
        std::filesystem::create_directory(content_ / "services");
        std::ifstream in(data / "services/ads.json");
        std::string ads((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Must match the text of ads.json to the letter. If the spacing there changes, find
        // returns npos and replace throws std::out_of_range.
        const std::string empty = "\"variables\": {}";
        ads.replace(
            ads.find(empty), empty.size(),
            R"("variables": {"inter_time": "90", "trustfund_group": "two", "ab_experiment_name": "cosy_start"})");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the services start and read it.
        std::ofstream(content_ / "services/ads.json") << ads;
        Services::Start({.contentDir = content_});
    }
    // The base tear-down runs first, while the content folder still exists. remove_all deletes the
    // links themselves and does not follow them, so the source data stays.
    void TearDown() override {
        MaxABConfigTest::TearDown();
        std::filesystem::remove_all(content_);
    }
    std::filesystem::path content_;
};

TEST_F(RemoteABTest, ServerValuesAreUsedAndCachedForRunsWithoutThem) {
    GetServices().GetAds().LoadVariables();  // a ready mediation has fetched its experiment
    Frames(1);
    MaxABConfig::ApplyABValues();
    EXPECT_EQ(Vars().InterTimer, 90);
    // The value handed out is the word "two". It becomes 0 but still counts as coming from the
    // server, as the Debug text shows.
    EXPECT_EQ(Vars().TrustFundGroup, 0) << "a value that is not a whole number reads as 0";
    EXPECT_EQ(Vars().ab_experiment_name, "cosy_start");
    EXPECT_EQ(Vars().Debug,
              "\nfromServer :  inter_time : 90\nfromServer :  trustfund_group : 0"
              "\nfromServer :  ab_experiment_name : cosy_start");
    const auto cohorts = Events("product", "ab_cohort");
    ASSERT_EQ(cohorts.size(), 1u);
    EXPECT_EQ(Text(cohorts[0], "ab_experiment_name"), "cosy_start");
    // The cache key is "max" followed by the name of the variable.
    EXPECT_EQ(GetApp().GetPreferences().GetInt("maxinter_time"), 90);
    // The fallback of -1 tells a cached 0 from a key that was never written.
    EXPECT_EQ(GetApp().GetPreferences().GetInt("maxtrustfund_group", -1), 0);

    Restart();  // a run whose mediation has no values: the cache holds
    // Started without the edited folder, so the 90 expected below can only come from the
    // preferences, which outlive the restart.
    Services::Start();
    GetServices().GetAds().InitializeSdk();
    Frames(2);
    MaxABConfig::ApplyABValues();
    EXPECT_EQ(Vars().InterTimer, 90);
    EXPECT_EQ(Vars().ab_experiment_name, "cosy_start");
    // The value is the same as in the first run; only the source named in Debug has changed.
    EXPECT_NE(Vars().Debug.find("fromCache :  inter_time : 90"), std::string::npos);
}

/// A game scene with the task controller, its A/B component, the board and the home screen.
class ABDataTest : public testing::OnlineTest {
protected:
    // The save data is filled in before the scene loads, because the board looks at it when it
    // starts. The task list is assigned inside the scene builder, so ABData has it before the
    // first frame.
    void SetUp() override {
        OnlineTest::SetUp();
        PersistentData::Data().CurrentTaskListId = 1;
        // A returning player's save, so that the board does not start a new game at list 0.
        PersistentData::Data().TaskSaves.push_back(std::make_shared<TaskSaveData>());
        StartAds();
        LoadScene(2, [](Scene& scene) {
            Object& tasks = scene.CreateObject("Tasks");
            tasks.AddComponent<TaskController>();
            tasks.AddComponent<ABData>().MainGroupData.TaskList = &TaskListDb::Main(scene.GetApp());
            Object& home = scene.CreateObject("Home screen");
            home.AddComponent<Canvas>();
            home.AddComponent<UIViewHome>();
        });
        Frames(1);
    }
    /// The game scene starts again, as after a visit to the event board.
    void ReloadGameScene() {
        // Scene 2 is built anew with fresh components, while statics and services live on. Tests
        // use this to tell state kept for a run from state kept in a scene.
        GetApp().GetScenes().Load(2);
        Frames(2);
    }
    // Calls the board's merge handler directly with a new piece that already has the resulting
    // level; no two pieces are joined on the grid.
    void Merge(int level) {
        BoardPiece& piece = GetApp().GetScenes().Current()->CreateObject("Piece").AddComponent<BoardPiece>();
        piece.Level = level;
        Board::Instance().OnMergePiece(piece);
    }
    // The cast is unchecked and relies on the tests running with the local mediation, whose ad
    // screen they can inspect.
    LocalAdMediation& Mediation() { return static_cast<LocalAdMediation&>(GetServices().GetAds()); }
    bool Showing() { return Mediation().Screen().IsShowing(); }
    ABVariables& Vars() { return MaxABConfig::Variables(); }
};

TEST_F(ABDataTest, TheInterstitialDelayFollowsTheTimerAndDoublesFromTaskListFourForItsGroup) {
    struct Case {
        int group, taskList, timer, delay;
    };
    // In group 1 the timer counts as it is up to list 3 and twice from list 4: 45 stays 45 at list
    // 3, becomes 90 at list 4, and 30 becomes 60 at list 9. Group 0 keeps 45 even at list 4.
    for (const Case c : {Case{1, 3, 45, 45}, Case{1, 4, 45, 90}, Case{1, 9, 30, 60}, Case{0, 4, 45, 45}}) {
        Vars().InterDelayAdGroup = c.group;
        Vars().InterTimer = c.timer;
        PersistentData::Data().CurrentTaskListId = c.taskList;
        ABData::CheckAdFreq();
        EXPECT_EQ(AdMgr::Instance().InterAdDelay, c.delay) << c.group << " " << c.taskList << " " << c.timer;
    }
    // Each level-up recomputes it.
    PersistentData::Data().CurrentTaskListId = 3;
    // Brings the delay back to the plain 45 first, so that the 90 below can only come from the
    // level-up.
    ABData::CheckAdFreq();
    PersistentData::Data().CurrentTaskListId = 4;
    Vars().InterDelayAdGroup = 1;
    LevelController::Instance().OnLevelUp();
    EXPECT_EQ(AdMgr::Instance().InterAdDelay, 90);
}

TEST_F(ABDataTest, TheRewardedGroupSetsTheBubbleAndRefillValues) {
    struct Case {
        int group;
        float bubbleTime;
        int minutes, refill;
    };
    // Groups 1 and 2 share one set of values. Group 0 comes last, so its values must overwrite
    // those left by group 2 and cannot pass as untouched defaults.
    for (const Case c : {Case{1, 120, 5, 10}, Case{2, 120, 5, 10}, Case{0, 60, 90, 5}}) {
        Vars().RVGroup = c.group;
        ABData::SetRVGroup();
        const MergePieceController& merge = MergePieceController::Instance();
        EXPECT_EQ(merge.BubbleData.BubbleTime, c.bubbleTime) << c.group;
        EXPECT_EQ(merge.BubbleData.MinsToRVBubble, c.minutes) << c.group;
        EXPECT_EQ(merge.GeneratorRVRefill, c.refill) << c.group;
    }
}

TEST_F(ABDataTest, AMergeIntoLevelFiveOrMoreAsksForAnInterstitialFromTheFirstGameScene) {
    // The refused merges come before the accepted one, because an ad once on screen would keep
    // Showing() true and hide their result.
    Merge(4);
    EXPECT_FALSE(Showing());
    // With the setting at 0 even level 6 asks for nothing, so the level alone is not enough.
    Vars().MergeInter = 0;
    Merge(6);
    EXPECT_FALSE(Showing());
    Vars().MergeInter = 1;
    // Level 5 is the lowest that counts.
    Merge(5);
    EXPECT_TRUE(Showing());
}

TEST_F(ABDataTest, ACompletedTaskAsksForAnInterstitial) {
    // The ad must be up as soon as the call returns; no frame runs in between.
    TaskController::Instance().OnTaskCompleted(TaskData{"baby_1", "BABY_1"});
    EXPECT_TRUE(Showing());
}

TEST_F(ABDataTest, TheFeaturedStyleAsksForAReviewOnceARunAcrossGameScenes) {
    StoreReview& review = GetServices().GetStoreReview();
    // The return type is spelled out because a deduced one would drop the reference and hand back
    // a copy instead of the component in the scene.
    auto upgrade = [this](const char* name) -> UpgradeData& {
        auto& data = GetApp().GetScenes().Current()->CreateObject(name).AddComponent<UpgradeData>();
        data.Name = name;
        return data;
    };
    // This upgrade is not the one that leads to a review, so confirming it launches nothing.
    UIViewHome::Instance()->OnPremiumUpgradeConfirm(upgrade("LVL_1_2_NAME"));
    Frames(5);
    EXPECT_EQ(review.TimesLaunched(), 0);
    // Two confirmations in a row, with no frame between them, must still launch a single review.
    UIViewHome::Instance()->OnPremiumUpgradeConfirm(upgrade("LVL_0_5_NAME"));
    UIViewHome::Instance()->OnPremiumUpgradeConfirm(upgrade("LVL_0_5_NAME"));
    Frames(5);
    EXPECT_EQ(review.TimesLaunched(), 1);

    ReloadGameScene();  // a new home screen
    UIViewHome::Instance()->OnPremiumUpgradeConfirm(upgrade("LVL_0_5_NAME"));
    Frames(5);
    // The count stays at 1 although the home screen is new, so the mark that a review was asked
    // for has to outlive the scene.
    EXPECT_EQ(review.TimesLaunched(), 1);
}

TEST_F(ABDataTest, TheEventBoardPlaysItsOwnTaskLists) {
    // The lists are told apart by identity only.
    const int mainLists = 0, eventLists = 0;
    ABData& ab = *GetApp().GetScenes().Current()->FindObjectOfType<ABData>();
    // These pointers lead to ints and serve only as two distinct addresses. Nothing may read a
    // task list through them, and the test runs no frames after setting them.
    ab.MainGroupData.TaskList = reinterpret_cast<const TaskListDb*>(&mainLists);
    EventBoardController::Instance().EventBoardData.TaskList =
        reinterpret_cast<const TaskListDb*>(&eventLists);
    SaveManager::SetEventBoard(true);
    // The choice is made at the time of the call, so SetGameValues has to run again after each
    // change of the event board flag.
    ab.SetGameValues();
    EXPECT_EQ(TaskController::Instance().TaskLists, EventBoardController::Instance().EventBoardData.TaskList);
    SaveManager::SetEventBoard(false);
    ab.SetGameValues();
    EXPECT_EQ(TaskController::Instance().TaskLists, ab.MainGroupData.TaskList);
}

}  // namespace
}  // namespace nest
