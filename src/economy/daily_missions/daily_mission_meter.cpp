/*
 * Keeps the day's four milestone rewards and draws how far the finished missions have come towards
 * them. SetupRewards has to run first: it rebuilds the list and dims the pictures, and FillMeter
 * then only ever lights them. Reached milestones are reported to UIViewDailyMission, which also
 * supplies the kind each one pays.
 */
#include "economy/daily_missions/daily_mission_meter.h"

#include <algorithm>

#include "board/merge/catalogue.h"
#include "economy/daily_missions/ui_view_daily_mission.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "foundation/persistence/persistent_data.h"

namespace nest {

namespace {
constexpr int kIconPixels = 256;

Object* CheckMark(const Handle<Image>& image) {
    if (!image) return nullptr;
    const auto& children = image->GetObject().Children();
    return children.empty() ? nullptr : children.front();
}
}  // namespace

void DailyMissionMeter::SetupRewards() {
    _rewardsList.clear();
    // Clamped because the tier indexes the five columns of the share table; a tier of 7 pays as
    // tier 4.
    const int tier = std::clamp(PersistentData::Data()._ageTier, 0, 4);
    for (int num = 0; num < MilestoneReward::kMilestones; ++num) {
        // For example, milestone 0 at tier 2 gives 4 pieces at level 2.
        const MilestoneReward::Share share =
            MilestoneReward::kShares[static_cast<std::size_t>(num)][static_cast<std::size_t>(tier)];
        MilestoneReward reward{UIViewDailyMission::GetRewardType(num), share.amount, share.level};
        const Handle<Image>& image = _rewards[static_cast<std::size_t>(num)];
        if (Object* check = CheckMark(image)) check->SetActive(false);
        if (image) {
            image->color = kUnreached;
            const PieceData* kind = Catalogue::Find(reward._type);
            // A kind without this level keeps its old picture, but the reward still joins the
            // list, so list index and milestone number stay equal.
            if (kind && reward._level < static_cast<int>(kind->Info.size()))
                image->SetSprite(App::Current().GetAssets().GetSprite(
                    kind->Info[static_cast<std::size_t>(reward._level)].Icon, kIconPixels));
        }
        _rewardsList.push_back(reward);
    }
}

void DailyMissionMeter::FillMeter(int complete) {
    const float fill = static_cast<float>(complete) / static_cast<float>(kMissions);
    SetProgress(_fillBar, fill);
    for (int num = 0; num < MilestoneReward::kMilestones; ++num) {
        // With six missions, 2 done fill 0.33 and pass 0.25, 3 fill exactly 0.5, 4 fill 0.67 and
        // reach nothing new, 5 fill 0.83 and pass 0.75.
        if (fill < kThresholds[static_cast<std::size_t>(num)]) continue;
        const Handle<Image>& image = _rewards[static_cast<std::size_t>(num)];
        if (image) image->color = glm::vec4(1);
        if (Object* check = CheckMark(image)) check->SetActive(true);
        // Reported again on every fill for milestones reached earlier, so the receiver has to
        // accept repeats.
        UIViewDailyMission::MarkMilestoneReached(num);
    }
}

MilestoneReward DailyMissionMeter::GetNextReward(int num) const {
    if (num < 0 || num >= static_cast<int>(_rewardsList.size())) return {};
    return _rewardsList[static_cast<std::size_t>(num)];
}

}  // namespace nest
