/*
 * Turns what happens in the game into analytics events, and keeps the lifetime counters that go
 * with them. A typical DDNA_ method builds its event inside Guarded, adds the balance block and
 * its own fields, and hands it to Send, which stamps the time in the app and records it with
 * product analytics. The UA_ methods compare a counter with fixed milestones and pass a match to
 * LogUAEvent, which reports it for attribution. Both kinds share the persisted counters, so a
 * counter has to be raised before the event or milestone that reports it.
 */
#include "online/analytics/analytics.h"

#include <array>
#include <cmath>
#include <exception>
#include <functional>

#include "board/merge/merge_piece_controller.h"
#include "board/pieces/board_piece.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/level_controller.h"
#include "economy/tasks/task_data.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/data/json.h"
#include "engine/data/log.h"
#include "engine/time/clock.h"
#include "events/event_board/event_board_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/merge_type.h"
#include "foundation/startup/game_init.h"
#include "home/decor/premium_selected.h"
#include "online/ads/ad_rules.h"
#include "services/analytics/analytics_event.h"
#include "services/analytics/analytics_product.h"
#include "services/services.h"

namespace nest {

namespace {

// The counts at which the milestones are sent; each name has its token in the settings.
constexpr std::array<int, 7> kTaskMilestones{5, 10, 15, 20, 25, 50, 100};
// Compared with EnergyUsed, which leaves out energy spent on the event board.
constexpr std::array<int, 4> kEnergyMilestones{140, 220, 340, 580};
constexpr std::array<int, 4> kRewardedMilestones{2, 3, 5, 15};
// Each count from 1 up to this is a milestone, so a limit does the work of a list.
constexpr int kSpeedUpMilestones = 6;
constexpr std::array<int, 3> kRetentionDays{3, 7, 15};
// The one tutorial step that sets ftue_complete_flag; a higher step does not set it either.
constexpr int kFtueCompleteStep = 7;
constexpr std::int64_t kSecondsPerDay = 86400;

// Matches exact values, so a milestone is hit only when the counter stops on it. Counters raised
// by one pass through each value: 140 sends "energy_140", 141 sends nothing. A counter raised in
// larger steps could jump over a milestone.
template <std::size_t N>
bool OneOf(const std::array<int, N>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

/// Builds and sends one event; what goes wrong stays here, since analytics must never stop play.
void Guarded(const char* what, const std::function<void()>& build) {
    // The build runs before Guarded returns, which is why callers may capture their locals and
    // parameters by reference. Failures have to derive from std::exception to be caught here.
    try {
        build();
    } catch (const std::exception& e) {
        LogWarning("Analytics {} not sent: {}", what, e.what());
    }
}

double GameSeconds() {
    return App::Current().GetClock().GameTime();
}

// What the events read of the game. The balances come from the save and the design data, never
// from a scene's controllers, so an event raised in the loading scene builds nothing there.

CumulativeCounts& Counters() {
    // Gives the persisted record itself, not a copy. Methods hold the reference across an
    // Increment and then read the field as the new total.
    return PersistentData::CumulativeCount();
}

// Takes the field and its storage key together; the two must belong to the same counter, and the
// compiler cannot check that.
void Increment(int& counter, const char* key, int amount) {
    PersistentData::IncrementCumulativeCounts(counter, key, amount);
}

void SetTime(std::string& stamp, const char* key, std::string time) {
    PersistentData::SetCumulativeTime(stamp, key, std::move(time));
}

bool AppAnalyticsStarted() {
    return GameInit::FirebaseInitialized();
}

bool OnEventBoard() {
    return SaveManager::IsEventBoard();
}

// Callers ask OnEventBoard first, so the event board's controller is reached only while that board
// is in play.
std::string EventBoardName() {
    return EventBoardController::Instance().EventBoardData.Name;
}

/// A placement as reported: on the event board it carries the board's name.
std::string OnBoardOfPlay(std::string placement) {
    return OnEventBoard() ? placement + "_" + EventBoardName() : placement;
}

// Counts in the energy data of the save, apart from the cumulative EnergyUsed, and saves on each
// use.
void CountEnergyUse() {
    SaveManager::GetEnergyData().EnergyUses += 1;
    SaveManager::Save(false, false);
}

int CurrentTaskListId() {
    return PersistentData::Data().CurrentTaskListId;
}

// Looks up the display name in the piece catalogue. Levels count from 0, so a piece with three
// Info entries accepts 0 to 2. A missing piece or level throws, and as the callers run inside
// Guarded, the whole event is dropped with a warning instead of going out with a blank name.
std::string ItemName(MergeType type, int level) {
    const PieceData* found = MergePieceController::Instance().GetPieceData(type);
    if (!found) throw std::out_of_range(fmt::format("{} has no catalogue entry", MergeTypeName(type)));
    const PieceData& data = *found;
    if (level < 0 || level >= static_cast<int>(data.Info.size()))
        throw std::out_of_range(fmt::format("{} has no level {}", MergeTypeName(type), level));
    return data.Info[static_cast<std::size_t>(level)].Name;
}

std::string_view PremiumSelectedName(PremiumSelected selected) {
    switch (selected) {
        case PremiumSelected::DefaultOption:
            return "DefaultOption";
        case PremiumSelected::RvOption:
            return "RvOption";
        case PremiumSelected::GemOption:
            return "GemOption";
    }
    // Reached only by a value outside the three options, which is then reported as the default
    // one.
    return "DefaultOption";
}

}  // namespace

// Any value other than coin is reported as "gem", so a third resource would need its own case here
// and in the counters of DDNA_LogEvent_gameeconomy.
std::string_view Analytics::EconomyResourceName(EconomyResource resource) {
    return resource == EconomyResource::coin ? "coin" : "gem";
}

std::string_view Analytics::EconomyTypeName(EconomyType type) {
    return type == EconomyType::consumed ? "consumed" : "earned";
}

std::string_view Analytics::OpenTypeName(OpenType type) {
    return type == OpenType::store ? "store" : "pop_up";
}

// Sending.

void Analytics::LogDDNAEvent(AnalyticsEvent& event) {
    // Has to come before the read below, or the event would carry the time as it stood at the
    // previous one.
    UpdateTimeInApp();
    const int timeInApp = Counters().TimeInApp;
    event.Add("time_in_app", timeInApp);
    GetServices().GetProductAnalytics().RecordEvent(event);
    LogInfo("DDNA Analytics : {} - {}s", event.Name(), timeInApp);
}

// Catches its own failures although most callers already run inside Guarded. A failed send
// therefore does not end the caller's build, and steps placed after Send still run.
void Analytics::Send(AnalyticsEvent& event) {
    try {
        LogDDNAEvent(event);
    } catch (const std::exception& e) {
        LogWarning("Analytics {} not sent: {}", event.Name(), e.what());
    }
}

// Adds the whole seconds since the last call to the lifetime total. The session mark moves by the
// rounded amount and not to the current time, so rounding errors do not pile up: at 10.4 s it adds
// 10, at 20.9 s the remaining 10.9 adds 11, and the mark stands at 21.
void Analytics::UpdateTimeInApp() {
    auto& counters = Counters();
    const int elapsed = static_cast<int>(std::lround(GameSeconds() - counters.TimeLoggedCurrentSession));
    // Two events in quick succession round to 0. The mark can also lie slightly ahead of the clock
    // after rounding up; both cases wait for a later call.
    if (elapsed <= 0) return;
    counters.TimeLoggedCurrentSession += elapsed;
    Increment(counters.TimeInApp, "TIME_IN_APP", elapsed);
}

// An event without a token in the settings gives an empty string, which LogUAEvent takes as not to
// be sent.
std::string Analytics::GetAdjustToken(std::string_view eventName) {
    const auto& tokens = GetServices().GetSettings().analytics.attributionEvents;
    const auto found = tokens.find(std::string(eventName));
    return found == tokens.end() ? std::string() : found->second;
}

// Reports one milestone by name. The token decides for both services: without one, neither
// attribution nor app analytics hears of it, though the log line is still written.
void Analytics::LogUAEvent(const std::string& eventName) {
    LogInfo("Logging UA Events: {}", eventName);
    Guarded(eventName.c_str(), [&] {
        const std::string token = GetAdjustToken(eventName);
        if (token.empty()) return;
        AttributionEvent event;
        event.token = token;
        GetServices().GetAttribution().TrackEvent(event);
        // App analytics comes second and only once it has been initialised; a milestone reached
        // earlier goes to attribution alone and is not kept for later.
        if (AppAnalyticsStarted()) GetServices().GetAppAnalytics().LogEvent(eventName);
    });
}

// Milestones.

void Analytics::UA_LogEvent_Energy(int count) {
    if (OneOf(kEnergyMilestones, count)) LogUAEvent("energy_" + std::to_string(count));
}

void Analytics::UA_LogEvent_RewardedWatched(int count) {
    if (OneOf(kRewardedMilestones, count)) LogUAEvent("watch_rewarded_" + std::to_string(count));
}

void Analytics::UA_LogEvent_Task(int count) {
    if (OneOf(kTaskMilestones, count)) LogUAEvent("taskid_" + std::to_string(count));
}

void Analytics::UA_LogEvent_SpeedUp(int count) {
    if (count >= 1 && count <= kSpeedUpMilestones) LogUAEvent("speedup_" + std::to_string(count));
}

void Analytics::UA_LogEvent_PurchaseDecor() {
    LogUAEvent("purchase_decor");
}

// Sends a retention milestone at the first login of a date and then stamps the login. Days are
// full 24-hour spans since the install, while the login check compares UTC dates. Installed Monday
// at 20:00, a login on Thursday at 10:00 is 62 hours in, which is 2 days and sends nothing; Friday
// at 10:00 is 86 hours, 3 days, and sends "d3_retained".
void Analytics::UA_LogEvent_Retention() {
    auto& counters = Counters();
    const DateTime now = App::Current().GetClock().UtcNow();
    const DateTime lastLogin = DateTime::Parse(counters.LastLogin).value_or(DateTime{});
    const DateTime install = DateTime::Parse(counters.InstallTime).value_or(DateTime{});
    // A clock set back before either stamp ends the call without touching LastLogin, so the later
    // stamp stays in force until the clock has passed it again.
    if (now < lastLogin || now < install) {
        LogError("Error parsing retention");
        return;
    }
    const auto days = static_cast<int>(SecondsBetween(install, now) / kSecondsPerDay);
    if (now.Date() > lastLogin.Date() && OneOf(kRetentionDays, days))
        LogUAEvent("d" + std::to_string(days) + "_retained");
    // Written whether or not a milestone was sent, so that further calls on the same date fail the
    // date check above.
    SetTime(counters.LastLogin, "LAST_LOGIN", now.ToString());
}

// Counters.

void Analytics::IncreaseEnergyUsage() {
    Guarded("energy use", [] {
        CountEnergyUse();
        if (OnEventBoard()) return;
        auto& counters = Counters();
        Increment(counters.EnergyUsed, "CUMULITIVE_ENERGYUSED", 1);
        UA_LogEvent_Energy(counters.EnergyUsed);
    });
}

// Reports a watched video as both started and completed, then counts it. The count lies outside
// the guarded parts, so it moves even when neither event could be sent.
void Analytics::IncreaseRewardedWatched(RVType type) {
    DDNA_LogEvent_rewardedvideo(type, false);
    DDNA_LogEvent_rewardedvideocomplete(type);
    auto& counters = Counters();
    Increment(counters.RewardedWatched, "CUMULITIVE_REWARDED", 1);
    UA_LogEvent_RewardedWatched(counters.RewardedWatched);
}

void Analytics::IncreasePremiumDecorPurchase() {
    auto& counters = Counters();
    Increment(counters.PremiumDecor, "PREMIUM_PURCHASED", 1);
    // Only the first premium decoration is a milestone; later ones just raise the counter.
    if (counters.PremiumDecor == 1) UA_LogEvent_PurchaseDecor();
}

// Joins the names of the required pieces in their given order, so Egg and Milk give "Egg, Milk";
// no requirements give an empty text. One piece without a catalogue name throws and costs the
// caller its whole event.
std::string Analytics::CreateTaskItemString(const TaskData& data) {
    std::string text;
    for (const auto& requirement : data.Requirements) {
        if (!text.empty()) text += ", ";
        text += ItemName(requirement.RequestedType, requirement.RequestedLevel);
    }
    return text;
}

// The state of the player at the moment of the call, so whether a purchase or reward is already
// included depends on when the caller reports it. The player_level field holds the age from
// LevelController, not the task list id.
void Analytics::AddBalanceBlock(AnalyticsEvent& event) {
    event.Add("player_level", LevelController::GetAge());
    event.Add("balance_energy", EnergyManager::Energy());
    event.Add("balance_coins", CurrencyManager::Currency());
    event.Add("balance_crystals", CurrencyManager::Gems());
}

// The level goes out as passed. Callers that look the name up use the same 0-based level for both,
// so the first level is reported as 0.
void Analytics::AddItem(AnalyticsEvent& event, MergeType type, const std::string& itemName, int itemLevel) {
    event.Add("item_type", MergeTypeName(type));
    event.Add("item_name", itemName);
    event.Add("item_level", itemLevel);
}

void Analytics::SendBalanceOnly(const char* name) {
    Guarded(name, [name] {
        AnalyticsEvent event(name);
        AddBalanceBlock(event);
        Send(event);
    });
}

// Ads.

void Analytics::DDNA_LogEvent_rewardedvideo(RVType type, bool adFailed) {
    Guarded("rewarded_video", [&] {
        AnalyticsEvent event("rewarded_video");
        AddBalanceBlock(event);
        event.Add("is_ad_view_fail", adFailed);
        event.Add("resource_name", RVTypeName(type));
        event.Add("rv_placement", OnBoardOfPlay(std::string(RVTypeName(type))));
        // Only the energy placement reads the ad rules, so a faulty rules file cannot hold back
        // the events of other placements.
        event.Add("resource_quantity", type == RVType::energy ? AdRules::Get().EnergyRewardQuantity : 1);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_rewardedvideocomplete(RVType type) {
    Guarded("rewarded_video_complete", [&] {
        AnalyticsEvent event("rewarded_video_complete");
        AddBalanceBlock(event);
        event.Add("rv_placement", OnBoardOfPlay(std::string(RVTypeName(type))));
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_intervideo() {
    SendBalanceOnly("interstitial_video");
}

void Analytics::DDNA_LogEvent_intervideocomplete() {
    SendBalanceOnly("interstitial_video_complete");
}

// Start-up and loading.

void Analytics::DDNA_LogEvent_timetoload(float time) {
    // Leaves out the balance block, as do ab_cohort and ftue_flow.
    Guarded("time_to_load", [&] {
        AnalyticsEvent event("time_to_load");
        event.Add("duration", time);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_gameopenbalance() {
    SendBalanceOnly("game_open_balance");
}

void Analytics::DDNA_LogEvent_abcohort(const std::string& ab_experiment_name) {
    // An empty name means no experiment to report, so nothing is sent.
    if (ab_experiment_name.empty()) return;
    Guarded("ab_cohort", [&] {
        AnalyticsEvent event("ab_cohort");
        event.Add("ab_experiment_name", ab_experiment_name);
        Send(event);
    });
}

// Tutorials.

void Analytics::DDNA_LogEvent_ftueflow(int step, const std::string& stepName) {
    Guarded("ftue_flow", [&] {
        AnalyticsEvent event("ftue_flow");
        event.Add("ftue_name", "main");
        event.Add("ftue_version", 1);
        event.Add("ftue_step", step);
        event.Add("ftue_step_name", stepName);
        event.Add("ftue_complete_flag", step == kFtueCompleteStep);
        // The start stamp is measured against local time, so whatever writes it has to use local
        // time too. Without a readable stamp the event still goes out, just without a duration.
        if (const auto start = DateTime::Parse(Counters().FTUEStartTime))
            event.Add("ftue_duration", SecondsBetweenExact(*start, App::Current().GetClock().LocalNow()));
        else
            LogInfo("No FTUE Time Set");
        Send(event);
    });
}

// Levels and tasks.

void Analytics::DDNA_LogEvent_levelcomplete() {
    Guarded("level_complete", [] {
        AnalyticsEvent event("level_complete");
        AddBalanceBlock(event);
        // Reports whichever task list is current at the time of the call, so a caller that moves
        // on to the next list first would report that one.
        event.Add("finished_level", CurrentTaskListId());
        const DateTime now = App::Current().GetClock().LocalNow();
        if (const auto start = DateTime::Parse(Counters().LevelStartTime))
            event.Add("completion_duration", static_cast<int>(std::lround(SecondsBetweenExact(*start, now))));
        else
            LogInfo("No Start Time Set");
        Send(event);
        // Starts the next level's time from the same moment that ended this one, so no time is
        // lost between them. It runs even when the send failed, but not when building the event
        // threw; the old start then stays.
        SetTime(Counters().LevelStartTime, "CUMULITIVE_AGESTART", now.ToString());
    });
}

void Analytics::DDNA_LogEvent_taskunlock(const TaskData& data) {
    Guarded("task_unlock", [&] {
        AnalyticsEvent event("task_unlock");
        AddBalanceBlock(event);
        event.Add("task_name", data.TaskName);
        event.Add("task_items_required", CreateTaskItemString(data));
        event.Add("task_internal_id", data.Id);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_taskcomplete(const TaskData& data, int totalCompleted,
                                           const std::string& taskType) {
    // Reads the task counter without raising it, so the finished task must be counted before this
    // call. The totalCompleted argument only goes into the event and plays no part in the
    // milestone.
    UA_LogEvent_Task(Counters().Tasks);
    Guarded("tasks_complete", [&] {
        AnalyticsEvent event("tasks_complete");
        AddBalanceBlock(event);
        event.Add("task_name", data.TaskName);
        event.Add("task_type", taskType);
        event.Add("task_items_required", CreateTaskItemString(data));
        event.Add("task_internal_id", data.Id);
        event.Add("task_completed_cnt", totalCompleted);
        Send(event);
    });
}

// Economy.

void Analytics::DDNA_LogEvent_gameeconomy(EconomyResource resource, int amount, EconomyType type,
                                          const std::string& context, const std::string& detail) {
    Guarded("game_economy", [&] {
        AnalyticsEvent event("game_economy");
        AddBalanceBlock(event);
        event.Add("resource_name", EconomyResourceName(resource));
        event.Add("resource_quantity", amount);
        event.Add("source_type", EconomyTypeName(type));
        event.Add("source_context", context);
        // On the event board its name takes the place of the caller's detail, which is then not
        // reported.
        event.Add("source_context_detail", OnEventBoard() ? EventBoardName() : detail);
        Send(event);
    });
    // Outside the guarded part, so the totals stay right even when the event is dropped.
    auto& counters = Counters();
    const bool coin = resource == EconomyResource::coin;
    if (type == EconomyType::consumed)
        coin ? Increment(counters.CoinsUsed, "CUMULITIVE_COINSUSED", amount)
             : Increment(counters.GemsUsed, "CUMULITIVE_GEMSUSED", amount);
    else
        coin ? Increment(counters.CoinsEarned, "CUMULITIVE_COINSEARNED", amount)
             : Increment(counters.GemsEarned, "CUMULITIVE_GEMSEARNED", amount);
}

// Board.

void Analytics::DDNA_LogEvent_feeditem(MergeType type, int level) {
    Guarded("feed_item", [&] {
        AnalyticsEvent event("feed_item");
        AddBalanceBlock(event);
        AddItem(event, type, ItemName(type, level), level);
        // The feed counter is only read here, so the caller has to raise it first for this item to
        // be included.
        event.Add("feed_item_cnt", Counters().TotalItemFeed);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_sellitem(MergeType type, const std::string& itemName, int itemLevel,
                                       int earnedCoins) {
    auto& counters = Counters();
    // Raised first so that sell_cnt includes this sale: the first sale reports 1.
    Increment(counters.Sell, "CUMULITIVE_SELL", 1);
    Guarded("sell_item", [&] {
        AnalyticsEvent event("sell_item");
        AddBalanceBlock(event);
        AddItem(event, type, itemName, itemLevel);
        event.Add("earned_coins", earnedCoins);
        event.Add("sell_cnt", counters.Sell);
        Send(event);
    });
}

// An undo has its own counter and leaves Sell as it was. After three sales and one undo the
// counters read 3 and 1, so sales that stood are the difference of the two.
void Analytics::DDNA_LogEvent_sellundo(MergeType type, const std::string& itemName, int itemLevel,
                                       int earnedCoins) {
    auto& counters = Counters();
    Increment(counters.Undo, "CUMULITIVE_UNDO", 1);
    Guarded("sell_undo", [&] {
        AnalyticsEvent event("sell_undo");
        AddBalanceBlock(event);
        AddItem(event, type, itemName, itemLevel);
        event.Add("earned_coins", earnedCoins);
        event.Add("undo_cnt", counters.Undo);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_infoclick(MergeType type, const std::string& itemName, int itemLevel) {
    Guarded("info_click", [&] {
        AnalyticsEvent event("info_click");
        AddBalanceBlock(event);
        AddItem(event, type, itemName, itemLevel);
        Send(event);
    });
}

// The counter and its milestone come first, so a speed-up counts towards "speedup_1" to
// "speedup_6" even when the event itself cannot be built.
void Analytics::DDNA_LogEvent_speedup(const BoardPiece& piece, int cost) {
    auto& counters = Counters();
    Increment(counters.SpeedUp, "CUMULITIVE_SPEEDUP", 1);
    UA_LogEvent_SpeedUp(counters.SpeedUp);
    Guarded("speed_up", [&] {
        AnalyticsEvent event("speed_up");
        AddBalanceBlock(event);
        // Checked before Data is followed below; the throw is caught by Guarded and turns into a
        // warning.
        if (!piece.Data) throw std::logic_error("the piece has no catalogue entry");
        const MergeType type = piece.Data->Type;
        AddItem(event, type, ItemName(type, piece.Level), piece.Level);
        event.Add("speed_up_cost", cost);
        event.Add("speed_up_cnt", counters.SpeedUp);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_itemadded(MergeType type, int level, const std::string& source) {
    // Pieces added by debug tools are left out; the match is exact, so "debug" would be reported.
    if (source == "Debug") return;
    Guarded("item_added", [&] {
        AnalyticsEvent event("item_added");
        AddBalanceBlock(event);
        AddItem(event, type, ItemName(type, level), level);
        event.Add("source_context", source);
        Send(event);
    });
}

// Home.

void Analytics::DDNA_LogEvent_upgradedecoration(const std::string& type, const std::string& name,
                                                PremiumSelected selected) {
    Guarded("upgrade_decoration", [&] {
        AnalyticsEvent event("upgrade_decoration");
        AddBalanceBlock(event);
        // On the event board its name replaces the decoration type; the style is still the
        // caller's name.
        event.Add("deocration_type", OnEventBoard() ? EventBoardName() : type);
        event.Add("decoration_style", name);
        event.Add("upgrade_type", PremiumSelectedName(selected));
        Send(event);
    });
}

// Six texts in a row, so two swapped arguments still compile and end up under each other's keys.
// The order is action, location, name, sub-name, tab name, type.
void Analytics::DDNA_LogEvent_uiInteraction(const std::string& action, const std::string& location,
                                            const std::string& name, const std::string& subName,
                                            const std::string& tabName, const std::string& type) {
    Guarded("uiInteraction", [&] {
        AnalyticsEvent event("uiInteraction");
        AddBalanceBlock(event);
        event.Add("uiAction", action);
        event.Add("uiLocation", location);
        event.Add("uiName", name);
        event.Add("uiSubName", subName);
        event.Add("uiTabName", tabName);
        event.Add("uiType", type);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_missionCompleted(bool isTut, const std::string& type, const std::string& name,
                                               const std::string& id) {
    Guarded("missionCompleted", [&] {
        AnalyticsEvent event("missionCompleted");
        AddBalanceBlock(event);
        event.Add("isTutorial", isTut);
        event.Add("missionType", type);
        event.Add("missionName", name);
        event.Add("missionID", id);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_itemActioned(const std::string& action, const std::string& id,
                                           const std::string& name, const std::string& type, int amount) {
    Guarded("itemActioned", [&] {
        AnalyticsEvent event("itemActioned");
        AddBalanceBlock(event);
        event.Add("action", action);
        event.Add("itemID", id);
        event.Add("itemName", name);
        event.Add("itemType", type);
        event.Add("itemAmount", amount);
        Send(event);
    });
}

// Store.

void Analytics::DDNA_LogEvent_storeview(OpenType type, const std::string& prior, const std::string& sku) {
    Guarded("store_view", [&] {
        AnalyticsEvent event("store_view");
        AddBalanceBlock(event);
        event.Add("store_type", OpenTypeName(type));
        event.Add("store_prior_location", prior);
        event.Add("store_sku", sku);
        Send(event);
    });
}

// Reports a claimed reward in two parts: a nested object with the products received, and the state
// of the trust fund as further data. Gems and energy go in as virtual currencies and boosters as
// an item, and amounts of zero are passed on as well.
void Analytics::DDNA_LogEvent_itemCollected(const std::string& rewardName, int claimed,
                                            const std::string& trustFundName, int claimsRemaining,
                                            int gemsClaimed, int energyClaimed, int boostersClaimed) {
    Guarded("itemCollected", [&] {
        AnalyticsEvent event("itemCollected");
        AddBalanceBlock(event);
        AnalyticsProduct products;
        products.AddVirtualCurrency("Gems", "PREMIUM", gemsClaimed);
        products.AddVirtualCurrency("Energy", "GRIND", energyClaimed);
        products.AddItem("Boosters", "GRIND", boostersClaimed);
        JsonValue reward = JsonValue::MakeObject();
        reward.Add("rewardName", rewardName);
        reward.Add("rewardProducts", products.ToJson());
        // The move empties the local object, so rewardName and rewardProducts have to be added
        // before this line.
        event.Add("reward", std::move(reward));
        JsonValue additional = JsonValue::MakeObject();
        additional.Add("current-trustfund-claimed", claimed);
        additional.Add("trustfund-name", trustFundName);
        additional.Add("total-claims-remaining", claimsRemaining);
        // Unlike the reward, this goes in as JSON text in a single field, not as a nested object.
        event.Add("additionalData", additional.Dump());
        Send(event);
    });
}

// Live events.

void Analytics::DDNA_LogEvent_flipgamestart(int tokensClaimed) {
    Guarded("flip_game_start", [&] {
        AnalyticsEvent event("flip_game_start");
        AddBalanceBlock(event);
        event.Add("balance_token", tokensClaimed);
        Send(event);
    });
}

// Here total counts flips and boards numbers the flipboard, so boards of 3 gives "flipboard3". In
// DDNA_LogEvent_flipboardcomplete below, total is the number of boards instead.
void Analytics::DDNA_LogEvent_flipgamecomplete(bool success, int flipsLeft, int total, int totalSuccess,
                                               int boards) {
    Guarded("flip_game_complete", [&] {
        AnalyticsEvent event("flip_game_complete");
        AddBalanceBlock(event);
        event.Add("flipboard_name", "flipboard" + std::to_string(boards));
        event.Add("balance_flips", flipsLeft);
        event.Add("flip_success", success);
        event.Add("life_flips", total);
        event.Add("life_success_flips", totalSuccess);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_flipboardcomplete(int total, int totalFlips, int totalSuccess) {
    Guarded("flip_board_complete", [&] {
        AnalyticsEvent event("flip_board_complete");
        AddBalanceBlock(event);
        event.Add("flipboard_name", "flipboard" + std::to_string(total));
        event.Add("life_flips", totalFlips);
        event.Add("life_success_flips", totalSuccess);
        // The same number names the board and counts those cleared, so the third board reports
        // "flipboard3" and 3.
        event.Add("life_flipboard_cleared", total);
        Send(event);
    });
}

void Analytics::DDNA_LogEvent_fliptokensclaimed(int count, int total) {
    Guarded("flip_token_claimed", [&] {
        AnalyticsEvent event("flip_token_claimed");
        AddBalanceBlock(event);
        event.Add("count", count);
        event.Add("total", total);
        Send(event);
    });
}

}  // namespace nest
