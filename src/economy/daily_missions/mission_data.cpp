/*
 * Loads the daily missions' design once and refuses it if later code could not index or pay from
 * it. Main reads the file, Check walks the mission pool, the video mission and the reward groups,
 * and the result is kept only when all of that has passed. Every complaint names the path of the
 * field at fault. The checks build on each other and rely on Fail not returning.
 */
#include "economy/daily_missions/mission_data.h"

#include <optional>

#include <fmt/format.h>

#include "board/merge/catalogue.h"
#include "economy/daily_missions/milestone_reward.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"

namespace nest {

namespace {

void CheckTargets(const MissionData& mission, const std::string& at, const std::string& path) {
    // The count comes first, because the loop below indexes the list by tier.
    if (static_cast<int>(mission._target.size()) != DailyMissionDesign::kTiers)
        design_file::Fail(path, at + "._target",
                          fmt::format("needs {} targets, one per age tier", DailyMissionDesign::kTiers));
    for (int tier = 0; tier < DailyMissionDesign::kTiers; ++tier) {
        // For tiers 0 to 4 the only accepted merge-level targets are 5, 6, 7, 8 and 9.
        const int target = mission._target[static_cast<std::size_t>(tier)];
        // A merge-level mission is done by one merge to the day's merge level, which adds that level.
        if (mission._missionType == MissionData::MissionType::MergeLevel && target != tier + 5)
            design_file::Fail(path, fmt::format("{}._target[{}]", at, tier),
                              fmt::format("must be {} (the merge level of the tier)", tier + 5));
        if (target < 1) design_file::Fail(path, fmt::format("{}._target[{}]", at, tier), "must be 1 or more");
    }
    if (mission._title.empty()) design_file::Fail(path, at + "._title", "is empty");
}

// The slot is the milestone number and picks the row of the share table. All five tiers are
// tested, since the file serves every player: the kind in slot 0 must reach level 4, which tier 4
// pays, while slot 1 needs only level 1.
void CheckReward(MergeType type, int slot, const std::string& at, const std::string& path) {
    const PieceData* kind = Catalogue::Find(type);
    if (!kind) design_file::Fail(path, at, "is not a kind of the catalogue");
    for (const MilestoneReward::Share& share : MilestoneReward::kShares[static_cast<std::size_t>(slot)])
        if (share.level > kind->MaxLevel)
            design_file::Fail(path, at, fmt::format("must reach level {} for its milestone", share.level));
}

void Check(const DailyMissionDesign& design, const std::string& path) {
    const MissionGroupData& set = design._dailyMissionSet;
    // A longer pool is accepted, and its extra entries are checked like the rest.
    if (static_cast<int>(set._missions.size()) < DailyMissionDesign::kPoolSize)
        design_file::Fail(path, "_dailyMissionSet._missions",
                          fmt::format("needs {} missions or more", DailyMissionDesign::kPoolSize));
    for (std::size_t i = 0; i < set._missions.size(); ++i)
        CheckTargets(set._missions[i], fmt::format("_dailyMissionSet._missions[{}]", i), path);
    CheckTargets(design._RVMissionData, "_RVMissionData", path);
    if (set._missionRewards.empty())
        design_file::Fail(path, "_dailyMissionSet._missionRewards", "there is no reward group");
    for (std::size_t i = 0; i < set._missionRewards.size(); ++i) {
        const MissionRewardData& group = set._missionRewards[i];
        // Ends in a dot so that the field name can follow, as in
        // _dailyMissionSet._missionRewards[0]._gems.
        const std::string at = fmt::format("_dailyMissionSet._missionRewards[{}].", i);
        CheckReward(group._stars, 0, at + "_stars", path);
        CheckReward(group._boosters, 1, at + "_boosters", path);
        CheckReward(group._chest, 2, at + "_chest", path);
        CheckReward(group._gems, 3, at + "_gems", path);
    }
}

}  // namespace

const DailyMissionDesign& DailyMissionDesign::Main() {
    struct Loaded {
        std::optional<DailyMissionDesign> design;
    };
    App& app = App::Current();
    // The cache belongs to the running App rather than to the process, so a new App reads the file
    // afresh.
    Loaded& loaded = app.Static<Loaded>();
    if (!loaded.design) {
        const std::filesystem::path path = app.GetAssets().ContentDir() / kPath;
        DailyMissionDesign design =
            design_file::Read<DailyMissionDesign>(design_file::ReadText(path), path.string());
        // Checked while still a local, so a design that fails is never stored. The check looks
        // kinds up in the catalogue, which must be usable by the first call.
        Check(design, path.string());
        loaded.design = std::move(design);
    }
    return *loaded.design;
}

}  // namespace nest
