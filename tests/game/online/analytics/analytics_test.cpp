// The analytics facade: events with their parameters and "time_in_app", the lifetime counters and
// the attribution milestones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../online_test.h"
#include "board/merge/merge_piece_controller.h"
#include "board/pieces/board_piece.h"
#include "economy/tasks/task_data.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "events/controller/events_controller.h"
#include "events/event_board/event_board_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "home/decor/premium_selected.h"
#include "online/analytics/analytics.h"
#include "services/services.h"

namespace nest {
namespace {

using ::testing::ElementsAre;

// A player with known balances, two kinds of piece with named levels and attribution started. The
// tests call the facade and then read back what each service received, under the channels
// "product", "attribution" and "app".
class AnalyticsFacadeTest : public testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        PlayerData& player = PersistentData::Data();
        // Three different amounts, so that a balance reported under the wrong key shows up in the
        // comparison.
        player.Currency = 120;
        player.Gems = 7;
        player.Energy = 42;
        Catalogue(MergeType::CoolerItem, {"COOLER_0", "COOLER_1", "COOLER_2"});
        // All its levels: the age-ups pay grown generators, and the level data checks them.
        Catalogue(MergeType::CoolerGen, {"COOLER_GEN_0", "COOLER_GEN_1", "COOLER_GEN_2", "COOLER_GEN_3",
                                         "COOLER_GEN_4", "COOLER_GEN_5"});
        // Attribution is started for every test here, but app analytics is not; the milestone test
        // relies on that difference.
        GetServices().GetAttribution().Start({});
    }

    /// Names the levels of a kind, as the design data does.
    static void Catalogue(MergeType type, std::vector<std::string> names) {
        // The controller hands out its piece data as const, and the cast writes into that same
        // record. Whatever looks the type up afterwards, the facade included, therefore sees these
        // names. `MaxLevel` is the last index, not the count: three names give 2.
        auto& data = const_cast<PieceData&>(*MergePieceController::Instance().GetPieceData(type));
        data.MaxLevel = static_cast<int>(names.size()) - 1;
        data.Info.clear();
        for (auto& name : names) {
            PieceInfo info;
            info.Name = std::move(name);
            data.Info.push_back(std::move(info));
        }
    }
    CumulativeCounts& Counters() { return PersistentData::CumulativeCount(); }
    // The scene's object owns the piece, so the pointer is valid as long as that scene keeps it.
    // Kind and level are set directly, without placing anything on a board.
    BoardPiece* MakePiece(MergeType type, int level) {
        BoardPiece& piece = GetApp().GetScenes().Current()->CreateObject("Piece").AddComponent<BoardPiece>();
        piece.Data = MergePieceController::Instance().GetPieceData(type);
        piece.Level = level;
        return &piece;
    }
    /// The attribution events by milestone name, through the tokens of the settings.
    int Milestones(const std::string& name) {
        // Attribution events are recorded under their token rather than the milestone's name,
        // hence the lookup before counting.
        return static_cast<int>(Events("attribution", Analytics::GetAdjustToken(name)).size());
    }
    // Builds the expected key list in sending order: the four balance keys, the event's own
    // parameters, then "time_in_app". The comparison is by position, so a parameter moved within
    // an event fails the test as a missing one does.
    static std::vector<std::string> WithBalance(std::vector<std::string> own) {
        std::vector<std::string> keys{"player_level", "balance_energy", "balance_coins", "balance_crystals"};
        keys.insert(keys.end(), own.begin(), own.end());
        keys.push_back("time_in_app");
        return keys;
    }
};

TEST_F(AnalyticsFacadeTest, EventsCarryTheBalanceBlockTheirOwnParametersAndTimeInAppLast) {
    Analytics::DDNA_LogEvent_gameopenbalance();
    Analytics::DDNA_LogEvent_itemadded(MergeType::CoolerItem, 1, "Task");
    Analytics::DDNA_LogEvent_timetoload(3.5f);

    const auto open = Events("product", "game_open_balance");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(Keys(open[0]), WithBalance({}));
    EXPECT_EQ(Int(open[0], "player_level"), 0);
    EXPECT_EQ(Int(open[0], "balance_energy"), 42);
    EXPECT_EQ(Int(open[0], "balance_coins"), 120);
    EXPECT_EQ(Int(open[0], "balance_crystals"), 7);

    const auto added = Events("product", "item_added");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(Keys(added[0]), WithBalance({"item_type", "item_name", "item_level", "source_context"}));
    EXPECT_EQ(Text(added[0], "item_type"), "CoolerItem");
    EXPECT_EQ(Text(added[0], "item_name"), "COOLER_1");
    EXPECT_EQ(Int(added[0], "item_level"), 1);
    EXPECT_EQ(Text(added[0], "source_context"), "Task");

    // The loading time goes out without the balance block, so its keys are listed by hand instead
    // of through `WithBalance`.
    const auto load = Events("product", "time_to_load");
    ASSERT_EQ(load.size(), 1u);
    EXPECT_THAT(Keys(load[0]), ElementsAre("duration", "time_in_app"));
}

TEST_F(AnalyticsFacadeTest, TheEventBoardReportsItsNameInPlaceOfPlacementAndDetail) {
    EventBoardController::Instance().EventBoardData.Name = "HomeAlone";
    // The switch decides two things at once: the board's name enters the placement, and
    // "balance_coins" is read from the event's save, 33, instead of the player's 120. It is turned
    // off again before the last two videos, which then carry the plain type name.
    SaveManager::SetEventBoard(true);
    EventsController::EventSaveData().EventBoardData.Currency = 33;
    Analytics::DDNA_LogEvent_rewardedvideo(RVType::bubble, false);
    Analytics::DDNA_LogEvent_gameeconomy(Analytics::EconomyResource::coin, 5, Analytics::EconomyType::earned,
                                         "task", "main");
    SaveManager::SetEventBoard(false);
    Analytics::DDNA_LogEvent_rewardedvideo(RVType::energy, true);
    Analytics::DDNA_LogEvent_rewardedvideo(RVType::gem, false);

    const auto videos = Events("product", "rewarded_video");
    ASSERT_EQ(videos.size(), 3u);
    EXPECT_EQ(Keys(videos[0]),
              WithBalance({"is_ad_view_fail", "resource_name", "rv_placement", "resource_quantity"}));
    EXPECT_EQ(Text(videos[0], "rv_placement"), "bubble_HomeAlone");
    EXPECT_EQ(Text(videos[0], "resource_name"), "bubble");
    EXPECT_EQ(Int(videos[0], "balance_coins"), 33) << "the event board's own stars";
    EXPECT_EQ(Text(videos[1], "rv_placement"), "energy");
    EXPECT_TRUE(Flag(videos[1], "is_ad_view_fail"));
    // The quantity depends on the type of video: 25 for energy and 1 for a gem. The flag passed
    // with the call arrives unchanged as "is_ad_view_fail".
    EXPECT_EQ(Int(videos[1], "resource_quantity"), 25);
    EXPECT_EQ(Int(videos[2], "resource_quantity"), 1);

    const auto economy = Events("product", "game_economy");
    ASSERT_EQ(economy.size(), 1u);
    // The caller passed "main" as the detail, and the board's name took its place because the
    // event was logged while the switch was on.
    EXPECT_EQ(Text(economy[0], "source_context_detail"), "HomeAlone");
    EXPECT_EQ(Text(economy[0], "source_type"), "earned");
}

// Frames run at 60 to the second, so 600 of them make 10 s. The count is kept in the lifetime
// counters and in the preferences, and the second copy is what a new run can continue from.
TEST_F(AnalyticsFacadeTest, TimeInAppGrowsByGameTimeAcrossRunsAndNeverCountsASecondTwice) {
    Frames(600);  // 10 s
    Analytics::DDNA_LogEvent_gameopenbalance();
    Analytics::DDNA_LogEvent_gameopenbalance();
    auto events = Events("product", "game_open_balance");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Int(events[0], "time_in_app"), 10);
    EXPECT_EQ(Int(events[1], "time_in_app"), 10) << "two events in the same second add nothing between them";
    Frames(20);  // a third of a second: not yet a whole one
    Analytics::UpdateTimeInApp();
    EXPECT_EQ(Counters().TimeInApp, 10);
    // Twenty frames past the events left the count at 10, and forty, two thirds of a second, bring
    // it to 11. The step thus comes before the full second is over, which matters to anyone
    // changing how the fraction is handled.
    Frames(20);
    Analytics::UpdateTimeInApp();
    EXPECT_EQ(Counters().TimeInApp, 11);
    EXPECT_EQ(GetApp().GetPreferences().GetInt("TIME_IN_APP"), 11);

    Restart();
    // The test repeats the start-up steps itself after the restart: product analytics first, then
    // the saved data, and only then an event.
    GetServices().GetProductAnalytics().StartSdk("player");
    PersistentData::Load();
    Frames(300);
    Analytics::DDNA_LogEvent_gameopenbalance();
    events = Events("product", "game_open_balance");
    // The stored 11 plus 300 frames, 5 s, make 16. The newest event is taken from the back, since
    // the list may also hold those of the first run.
    EXPECT_EQ(Int(events.back(), "time_in_app"), 16);
}

// A sale raises its counter before the event is built, so the first one already reports 1. An undo
// has a counter of its own and takes nothing back from the sales: after sell, undo, sell the
// second sale reports 2, and the preferences hold 2 as well.
TEST_F(AnalyticsFacadeTest, CountersFeedTheirEventsInTheirOrder) {
    Analytics::DDNA_LogEvent_sellitem(MergeType::CoolerItem, "COOLER_1", 1, 4);
    Analytics::DDNA_LogEvent_sellundo(MergeType::CoolerItem, "COOLER_1", 1, 4);
    Analytics::DDNA_LogEvent_sellitem(MergeType::CoolerItem, "COOLER_2", 2, 9);
    const auto sells = Events("product", "sell_item");
    ASSERT_EQ(sells.size(), 2u);
    EXPECT_EQ(Keys(sells[0]),
              WithBalance({"item_type", "item_name", "item_level", "earned_coins", "sell_cnt"}));
    EXPECT_EQ(Int(sells[0], "sell_cnt"), 1);
    EXPECT_EQ(Int(sells[1], "sell_cnt"), 2);
    EXPECT_EQ(Int(sells[1], "earned_coins"), 9);
    const auto undos = Events("product", "sell_undo");
    ASSERT_EQ(undos.size(), 1u);
    EXPECT_EQ(Int(undos[0], "undo_cnt"), 1);
    EXPECT_EQ(GetApp().GetPreferences().GetInt("CUMULITIVE_SELL"), 2);

    // Unlike a sale, this event reads its counter without raising it, so a first feed reports 0.
    Analytics::DDNA_LogEvent_feeditem(MergeType::CoolerItem, 0);
    EXPECT_EQ(Int(Events("product", "feed_item")[0], "feed_item_cnt"), 0)
        << "the caller counts the feed after";

    Analytics::DDNA_LogEvent_gameeconomy(Analytics::EconomyResource::gem, 30,
                                         Analytics::EconomyType::consumed, "premium upgrade", "sofa");
    Analytics::DDNA_LogEvent_gameeconomy(Analytics::EconomyResource::coin, 12, Analytics::EconomyType::earned,
                                         "task", "");
    // Resource and direction together choose the counter: 30 gems consumed go to `GemsUsed`, 12
    // coins earned to `CoinsEarned`, and `CoinsUsed` stays at 0.
    EXPECT_EQ(Counters().GemsUsed, 30);
    EXPECT_EQ(Counters().CoinsEarned, 12);
    EXPECT_EQ(Counters().CoinsUsed, 0);
    EXPECT_EQ(GetApp().GetPreferences().GetInt("CUMULITIVE_GEMSUSED"), 30);
}

TEST_F(AnalyticsFacadeTest, TutorialAndLevelDurationsAreLeftOutWhenTheirStartIsUnknown) {
    // No tutorial start is stored yet, so the event goes out with no "ftue_duration" key at all,
    // not with a zero.
    Analytics::DDNA_LogEvent_ftueflow(3, "ChestTutorial");
    // The start is stored as text in local time, 90 s back. The duration is compared with a
    // tolerance, because it comes from parsing that text and subtracting it from the clock.
    PersistentData::SetCumulativeTime(Counters().FTUEStartTime, PersistentData::FTUE_START_TIME,
                                      GetApp().GetClock().LocalNow().AddSeconds(-90).ToString());
    Analytics::DDNA_LogEvent_ftueflow(7, "AgeUpTutorial");
    const auto flow = Events("product", "ftue_flow");
    ASSERT_EQ(flow.size(), 2u);
    EXPECT_THAT(Keys(flow[0]), ElementsAre("ftue_name", "ftue_version", "ftue_step", "ftue_step_name",
                                           "ftue_complete_flag", "time_in_app"));
    EXPECT_FALSE(Flag(flow[0], "ftue_complete_flag"));
    EXPECT_TRUE(Flag(flow[1], "ftue_complete_flag"));
    EXPECT_NEAR(*flow[1].Find("ftue_duration")->GetDouble(), 90, 0.1);

    // Two level-ups: the second counts from the first.
    Analytics::DDNA_LogEvent_levelcomplete();
    // Moves the clock without playing frames. The first level-up stored its time as the start of
    // the next level, so the second one reports 40 s, while the first, with no start to count
    // from, leaves the duration out.
    GetApp().GetClock().Away(40);
    PersistentData::Data().CurrentTaskListId = 1;
    Analytics::DDNA_LogEvent_levelcomplete();
    const auto levels = Events("product", "level_complete");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].Find("completion_duration"), nullptr);
    EXPECT_EQ(Int(levels[0], "finished_level"), 0);
    EXPECT_EQ(Int(levels[1], "completion_duration"), 40);
    EXPECT_EQ(Int(levels[1], "finished_level"), 1);
    // The second level-up has stored its own time in turn, ready for a third.
    EXPECT_EQ(GetApp().GetPreferences().GetString("CUMULITIVE_AGESTART"),
              GetApp().GetClock().LocalNow().ToString());
}

TEST_F(AnalyticsFacadeTest, TaskEventsNameTheRequiredPiecesAndCheckTheTaskMilestoneFirst) {
    const TaskData task{
        "baby_3", "BABY_3", 10, {{MergeType::CoolerItem, 2, 2}, {MergeType::CoolerGen, 0, 1}}};
    // Names are joined with a comma and a space, in the order of the requirements. The middle
    // number of a requirement picks the name by level; the last one, 2 and 1 here, does not appear
    // in the text.
    EXPECT_EQ(Analytics::CreateTaskItemString(task), "COOLER_2, COOLER_GEN_0");
    Analytics::DDNA_LogEvent_taskunlock(task);
    // The lifetime count is raised by the caller, before the event. The event itself leaves it
    // alone and reports the number passed to it.
    PersistentData::IncrementCumulativeCounts(Counters().Tasks, PersistentData::CUMULITIVE_SAVE_TASKS, 5);
    Analytics::DDNA_LogEvent_taskcomplete(task, 5, "main");
    Analytics::DDNA_LogEvent_taskcomplete(task, 1, "winter wonders");  // a seasonal task: the count stays 5

    const auto unlocked = Events("product", "task_unlock");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(Keys(unlocked[0]), WithBalance({"task_name", "task_items_required", "task_internal_id"}));
    const auto completed = Events("product", "tasks_complete");
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(Keys(completed[0]), WithBalance({"task_name", "task_type", "task_items_required",
                                               "task_internal_id", "task_completed_cnt"}));
    EXPECT_EQ(Text(completed[1], "task_type"), "winter wonders");
    EXPECT_EQ(Int(completed[1], "task_completed_cnt"), 1);
    // The second event reports 1 as its own count, yet the milestone is looked up by the lifetime
    // count, which is still 5. The same milestone therefore goes out twice; sending it once
    // depends on raising the count between two main tasks.
    EXPECT_EQ(Milestones("taskid_5"), 2) << "the milestone check reads the lifetime count each time";
}

TEST_F(AnalyticsFacadeTest, MilestonesAreSentOnceAtTheirThresholds) {
    // Four videos pass both thresholds. The second sends one milestone, the third the other, and
    // the fourth only counts, while the product event goes out all four times.
    for (int i = 0; i < 4; ++i) Analytics::IncreaseRewardedWatched(RVType::spin);
    EXPECT_EQ(Milestones("watch_rewarded_2"), 1);
    EXPECT_EQ(Milestones("watch_rewarded_3"), 1);
    EXPECT_EQ(Counters().RewardedWatched, 4);
    EXPECT_EQ(Events("product", "rewarded_video_complete").size(), 4u);

    // Speed-ups have a milestone for each of the first six. The seventh is still counted and
    // reported, as the last event's 7 shows.
    for (int i = 0; i < 7; ++i) Analytics::DDNA_LogEvent_speedup(*MakePiece(MergeType::CoolerGen, 0), 3);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(Milestones("speedup_" + std::to_string(n)), 1) << n;
    EXPECT_EQ(Int(Events("product", "speed_up").back(), "speed_up_cnt"), 7);

    Analytics::IncreasePremiumDecorPurchase();
    Analytics::IncreasePremiumDecorPurchase();
    EXPECT_EQ(Milestones("purchase_decor"), 1);

    // The milestone goes out with the 140th use. Energy uses are also kept in the player's own
    // data, which is checked beside the attribution event.
    for (int i = 0; i < 140; ++i) Analytics::IncreaseEnergyUsage();
    EXPECT_EQ(Milestones("energy_140"), 1);
    EXPECT_EQ(PersistentData::Data().EnergyData.EnergyUses, 140);

    // App analytics gets its copies only once it has started; the attribution events go regardless.
    EXPECT_TRUE(Events("app", "watch_rewarded_2").empty());
}

// The switch selects the record that is raised. With the board on, the use goes to the event's
// `EnergyData`; the player's uses and the lifetime count, from which energy milestones are
// reached, both stay at 0.
TEST_F(AnalyticsFacadeTest, EnergySpentOnTheEventBoardCountsOnlyInTheEventsOwnRecord) {
    SaveManager::SetEventBoard(true);
    Analytics::IncreaseEnergyUsage();
    SaveManager::SetEventBoard(false);
    EXPECT_EQ(EventsController::EventSaveData().EventBoardData.EnergyData.EnergyUses, 1);
    EXPECT_EQ(PersistentData::Data().EnergyData.EnergyUses, 0);
    EXPECT_EQ(Counters().EnergyUsed, 0);
}

TEST_F(AnalyticsFacadeTest, OnlyTheMilestonesHaveTokens) {
    EXPECT_EQ(Analytics::GetAdjustToken("taskid_5"),
              GetServices().GetSettings().analytics.attributionEvents.at("taskid_5"));
    // The lookup is by exact text, upper and lower case included, and a name that is not in the
    // settings gives an empty token. `LogUAEvent` then sends nothing, rather than an event without
    // a token.
    EXPECT_EQ(Analytics::GetAdjustToken("TASKID_5"), "");
    EXPECT_EQ(Analytics::GetAdjustToken("d15_retained"), "");
    Analytics::LogUAEvent("d15_retained");
    EXPECT_TRUE(EventNames("attribution").empty());
}

// One start of the game, placed relative to now. `name` also becomes the suffix of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct RetentionCase {
    const char* name;
    double installDaysAgo;
    double lastLoginHoursAgo;
    const char* expected;  // the milestone sent, or empty
};

class RetentionMilestoneTest : public AnalyticsFacadeTest,
                               public ::testing::WithParamInterface<RetentionCase> {};

TEST_P(RetentionMilestoneTest, AMilestoneOnTheFirstRunOfItsDay) {
    const RetentionCase& c = GetParam();
    // Noon makes the hours readable: a login 13 hours ago was at 23:00 the day before, so this is
    // the first run of the day, while one an hour ago was at 11:00 today.
    const DateTime now = GetApp().GetClock().UtcNow();  // 12:00
    // Both times must be stored before the call, since the check works from these texts and
    // overwrites the last login when it is done.
    PersistentData::SetCumulativeTime(Counters().InstallTime, PersistentData::INSTALL_TIME,
                                      now.AddDays(-c.installDaysAgo).ToString());
    PersistentData::SetCumulativeTime(Counters().LastLogin, PersistentData::LAST_LOGIN,
                                      now.AddSeconds(-c.lastLoginHoursAgo * 3600).ToString());
    Analytics::UA_LogEvent_Retention();
    // Both names are checked in every case, so an empty expectation demands that neither was sent,
    // and a match for one also rules out the other.
    for (const char* name : {"d3_retained", "d7_retained"})
        EXPECT_EQ(Milestones(name), std::string(c.expected) == name ? 1 : 0) << name;
    // The last login moves to now whether or not a milestone was due; this is what makes a later
    // run on the same day send nothing.
    EXPECT_EQ(Counters().LastLogin, now.ToString());
}

// Day three appears twice with different logins, to show that the age of the install alone is not
// enough. The install 7.2 days ago counts as day seven, so part of a day does not matter.
INSTANTIATE_TEST_SUITE_P(Days, RetentionMilestoneTest,
                         ::testing::Values(RetentionCase{"InstallDay", 0.1, 1, ""},
                                           RetentionCase{"DayOne", 1, 13, ""},
                                           RetentionCase{"DayTwo", 2, 13, ""},
                                           RetentionCase{"DayThree", 3, 13, "d3_retained"},
                                           RetentionCase{"DayThreeAgain", 3, 1, ""},
                                           RetentionCase{"DaySeven", 7.2, 30, "d7_retained"},
                                           RetentionCase{"DayFifteenHasNoToken", 15, 30, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsFacadeTest, AClockSetBackBeforeTheLastLoginChangesNothing) {
    const DateTime now = GetApp().GetClock().UtcNow();
    const std::string later = now.AddDays(1).ToString();
    // An install three days ago would be due for a milestone, so the empty attribution list below
    // is the work of the login time that lies in the future.
    PersistentData::SetCumulativeTime(Counters().InstallTime, PersistentData::INSTALL_TIME,
                                      now.AddDays(-3).ToString());
    PersistentData::SetCumulativeTime(Counters().LastLogin, PersistentData::LAST_LOGIN, later);
    ExpectError("Error parsing retention");
    Analytics::UA_LogEvent_Retention();
    // The stored login stays a day ahead instead of being set back to now.
    EXPECT_EQ(Counters().LastLogin, later);
    EXPECT_TRUE(EventNames("attribution").empty());
}

TEST_F(AnalyticsFacadeTest, SkippedAndBrokenEventsNeverReachTheCaller) {
    // Two events that are skipped on purpose: an item whose source is "Debug" and a cohort without
    // a name.
    Analytics::DDNA_LogEvent_itemadded(MergeType::CoolerItem, 0, "Debug");
    Analytics::DDNA_LogEvent_abcohort("");
    EXPECT_TRUE(EventNames("product").empty());
    // A level the catalogue does not hold: the event is dropped, play goes on.
    EXPECT_NO_THROW(Analytics::DDNA_LogEvent_itemadded(MergeType::CoolerGen, 7, "Task"));
    EXPECT_TRUE(Events("product", "item_added").empty());
}

TEST_F(AnalyticsFacadeTest, StoreAndEventEventsCarryTheirNestedAndNamedValues) {
    Analytics::DDNA_LogEvent_storeview(Analytics::OpenType::pop_up, "GameView", "");
    Analytics::DDNA_LogEvent_upgradedecoration("room_0", "Cot_Gold", PremiumSelected::GemOption);
    // Of the numbers passed, 2 and 5 come back in "additionalData". The reward is a nested object,
    // whereas the additional data is a single text that happens to be JSON, so it is compared
    // letter by letter, order of keys included.
    Analytics::DDNA_LogEvent_itemCollected("Trust Fund", 2, "TrustFundMega", 5, 40, 20, 1);
    EXPECT_EQ(Text(Events("product", "store_view")[0], "store_type"), "pop_up");
    EXPECT_EQ(Text(Events("product", "upgrade_decoration")[0], "upgrade_type"), "GemOption");
    const JsonValue collected = Events("product", "itemCollected")[0];
    EXPECT_EQ(Keys(collected), WithBalance({"reward", "additionalData"}));
    EXPECT_EQ(Text(*collected.Find("reward"), "rewardName"), "Trust Fund");
    EXPECT_EQ(
        Text(collected, "additionalData"),
        R"({"current-trustfund-claimed":2,"trustfund-name":"TrustFundMega","total-claims-remaining":5})");
}

}  // namespace
}  // namespace nest
