#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "foundation/records/merge_type.h"

namespace nest {

/// One kind of daily mission: what it counts and how much of it each age tier asks (design data).
struct MissionData {
    /// What is counted; each value is measured by its own counter in the main save.
    enum class MissionType {
        MergeItems = 0,
        GenerateItems = 1,
        CompleteTasks = 2,
        SpendEnergy = 3,
        SpendStars = 4,
        WatchRVs = 5,
        UseBooster = 6,
        MergeLevel = 7,
    };

    /// The sprite's name in the assets.
    std::string _icon;
    /// Localization key of the title.
    std::string _title;
    MissionType _missionType = MissionType::MergeItems;
    /// The target of each age tier, 0 to 4.
    std::vector<int> _target;
    /// Carried in the data; nothing reads it.
    bool _mergeLevel = false;

    NEST_RECORD(_icon, _title, _missionType, _target, _mergeLevel)
};

/// The piece kinds one day's milestones pay, in milestone order.
struct MissionRewardData {
    MergeType _stars = MergeType::None;
    MergeType _boosters = MergeType::None;
    MergeType _chest = MergeType::None;
    MergeType _gems = MergeType::None;

    NEST_RECORD(_stars, _boosters, _chest, _gems)
};

/// The pool the day's missions are drawn from, and the reward groups one of which is drawn a day.
struct MissionGroupData {
    /// Entries 0 to 6 are drawn from.
    std::vector<MissionData> _missions;
    /// Carried in the data; the screen's own video mission is `DailyMissionDesign::_RVMissionData`.
    MissionData _RVMission;
    std::vector<MissionRewardData> _missionRewards;

    NEST_RECORD(_missions, _RVMission, _missionRewards)
};

/// The daily missions' design file.
struct DailyMissionDesign {
    static constexpr const char* kPath = "missions/daily_missions.json";
    /// Age tiers 0 to 4: every target list has one entry each.
    static constexpr int kTiers = 5;
    /// How many pool entries the draw chooses from.
    static constexpr int kPoolSize = 7;

    MissionGroupData _dailyMissionSet;
    /// The fixed video mission, counted by the videos watched from its own row.
    MissionData _RVMissionData;
    /// Missions run once the player's level index is above this.
    int _levelActive = 2;

    NEST_RECORD(_dailyMissionSet, _RVMissionData, _levelActive)

    /// Read once per game and checked against the catalogue; a bad file stops start-up.
    static const DailyMissionDesign& Main();
};

}  // namespace nest
