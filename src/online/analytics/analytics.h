#pragma once

#include <string>
#include <string_view>

#include "online/ads/rv_type.h"

namespace nest {

class AnalyticsEvent;
class BoardPiece;
struct TaskData;
enum class MergeType;
enum class PremiumSelected;

/// The one place through which the game reports what the player does: product-analytics events
/// (each with the cumulative "time_in_app"), attribution milestones on the lifetime counters, and
/// the counters themselves. Every event of the catalogue has its method here; callers pass only
/// their own values, and the method reads the balances itself. Failures never reach the caller.
class Analytics {
public:
    enum class EconomyResource { coin = 0, gem = 1 };
    enum class EconomyType { consumed = 0, earned = 1 };
    /// `store`: the player opened the store or offer; `pop_up`: the game did.
    enum class OpenType { store = 0, pop_up = 1 };

    static std::string_view EconomyResourceName(EconomyResource resource);
    static std::string_view EconomyTypeName(EconomyType type);
    static std::string_view OpenTypeName(OpenType type);

    // Sending.

    /// Adds "time_in_app" and records the event with the product-analytics service.
    static void LogDDNAEvent(AnalyticsEvent& event);
    /// Adds the game time run since the last call to the lifetime time in app.
    static void UpdateTimeInApp();
    /// Sends one attribution milestone by name; a name without a token goes nowhere.
    static void LogUAEvent(const std::string& eventName);
    /// The attribution token of a milestone name, from the settings; empty for any other name.
    static std::string GetAdjustToken(std::string_view eventName);

    // Milestones.

    static void UA_LogEvent_Energy(int count);
    static void UA_LogEvent_RewardedWatched(int count);
    static void UA_LogEvent_Task(int count);
    static void UA_LogEvent_SpeedUp(int count);
    static void UA_LogEvent_PurchaseDecor();
    /// The retention check, once a run, after the install and last-login times are loaded.
    static void UA_LogEvent_Retention();

    // Counters.

    /// Once per energy-spending action, whatever the amount.
    static void IncreaseEnergyUsage();
    /// A rewarded video paid its reward.
    static void IncreaseRewardedWatched(RVType type);
    /// A premium decor style was bought with gems.
    static void IncreasePremiumDecorPurchase();

    /// The catalogue names of a task's required pieces, joined with ", ".
    static std::string CreateTaskItemString(const TaskData& data);

    // Ads.

    static void DDNA_LogEvent_rewardedvideo(RVType type, bool adFailed);
    static void DDNA_LogEvent_rewardedvideocomplete(RVType type);
    static void DDNA_LogEvent_intervideo();
    static void DDNA_LogEvent_intervideocomplete();

    // Start-up and loading.

    static void DDNA_LogEvent_timetoload(float time);
    static void DDNA_LogEvent_gameopenbalance();
    /// Nothing is sent for an empty name.
    static void DDNA_LogEvent_abcohort(const std::string& ab_experiment_name);

    // Tutorials.

    static void DDNA_LogEvent_ftueflow(int step, const std::string& stepName);

    // Levels and tasks.

    /// Sent while the task list index still names the finished level; restarts the level clock.
    static void DDNA_LogEvent_levelcomplete();
    static void DDNA_LogEvent_taskunlock(const TaskData& data);
    static void DDNA_LogEvent_taskcomplete(const TaskData& data, int totalCompleted,
                                           const std::string& taskType);

    // Economy.

    static void DDNA_LogEvent_gameeconomy(EconomyResource resource, int amount, EconomyType type,
                                          const std::string& context, const std::string& detail);

    // Board.

    /// Before the caller counts this feed.
    static void DDNA_LogEvent_feeditem(MergeType type, int level);
    static void DDNA_LogEvent_sellitem(MergeType type, const std::string& itemName, int itemLevel,
                                       int earnedCoins);
    static void DDNA_LogEvent_sellundo(MergeType type, const std::string& itemName, int itemLevel,
                                       int earnedCoins);
    static void DDNA_LogEvent_infoclick(MergeType type, const std::string& itemName, int itemLevel);
    static void DDNA_LogEvent_speedup(const BoardPiece& piece, int cost);
    /// Nothing is sent for the source "Debug".
    static void DDNA_LogEvent_itemadded(MergeType type, int level, const std::string& source);

    // Home.

    static void DDNA_LogEvent_upgradedecoration(const std::string& type, const std::string& name,
                                                PremiumSelected selected);
    static void DDNA_LogEvent_uiInteraction(const std::string& action, const std::string& location,
                                            const std::string& name, const std::string& subName,
                                            const std::string& tabName, const std::string& type);
    static void DDNA_LogEvent_missionCompleted(bool isTut, const std::string& type, const std::string& name,
                                               const std::string& id);
    static void DDNA_LogEvent_itemActioned(const std::string& action, const std::string& id,
                                           const std::string& name, const std::string& type, int amount);

    // Store.

    static void DDNA_LogEvent_storeview(OpenType type, const std::string& prior, const std::string& sku);
    static void DDNA_LogEvent_itemCollected(const std::string& rewardName, int claimed,
                                            const std::string& trustFundName, int claimsRemaining,
                                            int gemsClaimed, int energyClaimed, int boostersClaimed);

    // Live events.

    /// `tokensClaimed`: the player's flip-token balance.
    static void DDNA_LogEvent_flipgamestart(int tokensClaimed);
    static void DDNA_LogEvent_flipgamecomplete(bool success, int flipsLeft, int total, int totalSuccess,
                                               int boards);
    static void DDNA_LogEvent_flipboardcomplete(int total, int totalFlips, int totalSuccess);
    /// `count` negative when tokens are spent; `total` the event's claimed tokens after the change.
    static void DDNA_LogEvent_fliptokensclaimed(int count, int total);

private:
    /// "player_level", "balance_energy", "balance_coins", "balance_crystals", read now.
    static void AddBalanceBlock(AnalyticsEvent& event);
    /// "item_type", "item_name", "item_level".
    static void AddItem(AnalyticsEvent& event, MergeType type, const std::string& itemName, int itemLevel);
    /// An event of the balance block alone.
    static void SendBalanceOnly(const char* name);
    /// Sends the event and swallows what the sending throws.
    static void Send(AnalyticsEvent& event);
};

}  // namespace nest
