#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/owed_reward_data.h"
#include "engine/data/record.h"
#include "foundation/records/daily_task_data.h"
#include "foundation/records/energy_save_data.h"
#include "foundation/records/merge_levels_dictionary.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/records/task_save_data.h"
#include "foundation/records/vacation_goal_prereq_data.h"
#include "store/purchasing/purchaser_data.h"
#include "store/trust_fund/trust_fund_save_data.h"
#include "tutorials/controller/tutorial_sequence_save_data.h"

namespace nest {

/// The player's whole progress, written as one JSON object to the main save file. The members are
/// written in this order under these names, which older saves rely on.
///
/// Pieces, tasks and tutorial saves are held by `std::shared_ptr`: a board piece, a task card or a
/// tutorial keeps the pointer to its own record and edits it in place. The record itself can be
/// replaced whole at any time (a cloud restore, a reset), so nobody keeps a plain pointer or reference
/// into it: reach it through `PersistentData::Data()` (or `SaveManager`) at each use.
struct PlayerData {
    // Wallets and energy.
    int Currency = 0;
    int Gems = 10;
    int Energy = 100;
    int energyLimit = 100;

    // Tasks: the current task list is the player's age (level), 0-based.
    int CurrentTaskListId = 0;
    std::vector<std::shared_ptr<TaskSaveData>> TaskSaves;
    /// Level 0 or less: no daily task saved.
    DailyTaskData DailyTaskSave;
    int DailyTaskProgress = 0;
    std::string DailyTaskTimestamp;
    /// Level 0 or less: no bonus task saved.
    DailyTaskData BonusTaskSave;

    /// The main board's pieces, the stored pieces and those in the reward stack.
    std::vector<std::shared_ptr<::nest::SavePieceData>> SavePieceData;

    // Vacation home.
    std::vector<VacationGoalPrereqData> vacationGoalPrereqsList;
    std::vector<VacationGoalPrereqData> vacationGoalPrereqTrackersList;
    int vacationUpgradeMilestone = 0;

    MergeLevelsDictionary MergeLevels;

    // Upgrades: places in the current room's authored upgrade list; decor styles by key.
    std::vector<int> PurchasedUpgrades;
    std::vector<int> purchasedVacationUpgrades;
    std::vector<std::string> PremiumUpgades;
    std::vector<std::string> PurchasedPremium;

    int StorageSpace = 3;

    // Settings.
    bool RemoveAds = false;
    bool Vibrate = true;
    bool Sound = true;
    bool Music = true;

    std::vector<std::shared_ptr<TutorialSequenceSaveData>> TutorialSaveDatas;
    EnergySaveData EnergyData;
    ::nest::PurchaserData PurchaserData;
    /// The store's transaction ids of the latest granted purchases, newest last, written with their
    /// goods: a purchase the store delivers again is granted only when its id is not here.
    std::vector<std::string> GrantedTransactions;
    /// No rewarded-video bubble appears before this time.
    std::string RVBubbleTimestamp;
    int EmptySpaceRVWatched = 0;

    // Spin wheel.
    bool hasUnlockedSpin = false;
    std::string lastDateTimeFreeSpin;
    int premiumSpinCount = 0;
    bool RVSpinUsed = false;

    int EnergyPurchases = 0;
    TrustFundSaveData TrustFund;
    TrustFundSaveData TrustFundMega;
    int FlipTokens = 0;
    /// The device's local time of the last write.
    std::string Timestamp;
    bool EventsStarted = false;

    // Daily missions.
    int _mergeItems = 0;
    int _generateItems = 0;
    int _spendEnergy = 0;
    int _spendStars = 0;
    int _completeTasks = 0;
    int _watchRVs = 0;
    int _useBooster = 0;
    int _mergeLevels = 0;
    int _ageTier = 0;
    std::vector<int> _dailyMissionGroup;
    int _missionRewardGroup = 0;
    int _milestonesClaimed = 0;
    std::string DailyMissionTimestamp;
    /// Grants and gifts earned on the main board and not yet paid.
    OwedRewardData Owed;

    NEST_RECORD(Currency, Gems, Energy, energyLimit, CurrentTaskListId, TaskSaves, DailyTaskSave,
                DailyTaskProgress, DailyTaskTimestamp, BonusTaskSave, SavePieceData, vacationGoalPrereqsList,
                vacationGoalPrereqTrackersList, vacationUpgradeMilestone, MergeLevels, PurchasedUpgrades,
                purchasedVacationUpgrades, PremiumUpgades, PurchasedPremium, StorageSpace, RemoveAds, Vibrate,
                Sound, Music, TutorialSaveDatas, EnergyData, PurchaserData, RVBubbleTimestamp,
                EmptySpaceRVWatched, hasUnlockedSpin, lastDateTimeFreeSpin, premiumSpinCount, RVSpinUsed,
                EnergyPurchases, TrustFund, TrustFundMega, FlipTokens, Timestamp, EventsStarted, _mergeItems,
                _generateItems, _spendEnergy, _spendStars, _completeTasks, _watchRVs, _useBooster,
                _mergeLevels, _ageTier, _dailyMissionGroup, _missionRewardGroup, _milestonesClaimed,
                DailyMissionTimestamp, NEST_OMIT_EMPTY(Owed), NEST_OMIT_EMPTY(GrantedTransactions))

    /// Drops the empty entries that a hand-edited or foreign save may hold (`null` in a list of
    /// pieces, tasks or tutorial saves), so that their users never meet a null pointer. The number
    /// dropped.
    int DropEmptyEntries();
};

}  // namespace nest
