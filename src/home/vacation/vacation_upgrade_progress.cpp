/*
 * Counts the saved purchases, shows them as text and as a filled bar, and pays the energy reward
 * of a milestone the count has just landed on. The state that matters lives in the player data,
 * where the stored milestone keeps a reward from being paid twice, so the update can be repeated
 * freely. The marks are set last, from that stored milestone, and so already reflect a reward paid
 * in the same call.
 */
#include "home/vacation/vacation_upgrade_progress.h"

#include <fmt/format.h>

#include "board/merge/merge_piece_controller.h"
#include "economy/energy/energy_manager.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"

namespace nest {

namespace {
struct Milestone {
    int count;
    int reward;
};
// The highest first: a count of 30 grants the third milestone only.
constexpr Milestone kMilestones[] = {
    {VacationUpgradeProgress::THIRD_MILESTONE_TASKS, VacationUpgradeProgress::THIRD_MILESTONE_REWARDS},
    {VacationUpgradeProgress::SECOND_MILESTONE_TASKS, VacationUpgradeProgress::SECOND_MILESTONE_REWARDS},
    {VacationUpgradeProgress::FIRST_MILESTONE_TASKS, VacationUpgradeProgress::FIRST_MILESTONE_REWARDS},
};
constexpr float kMessageFontSize = 65.0f;

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void VacationUpgradeProgress::Start() {
    // Also pays a milestone whose purchase was saved just before the game stopped.
    UpdateUpgradeProgress();
}

void VacationUpgradeProgress::UpdateUpgradeProgress() {
    PlayerData& data = PersistentData::Data();
    const int count = static_cast<int>(data.purchasedVacationUpgrades.size());
    if (_progressText) _progressText->text = fmt::format("{}/{}", count, TOTAL_TASKS);
    // The cast keeps the fraction: 15 of 30 gives 0.5, where whole-number division would give 0.
    if (_fill.fillRect) SetProgress(_fill, static_cast<float>(count) / TOTAL_TASKS);

    for (const Milestone& milestone : kMilestones) {
        // At count 20 with 10 stored, the second entry matches, pays 15 and stores 20; the next
        // call at 20 skips it because 20 >= 20.
        if (count != milestone.count || data.vacationUpgradeMilestone >= milestone.count) continue;
        // With a limit of 100 and 40 energy, the second milestone makes the limit 115 and the gift
        // below 75.
        data.energyLimit += milestone.reward;
        // The merge controller has its own limit field, which would stay at the old value without
        // this.
        if (MergePieceController* merge = MergePieceController::Registered())
            merge->EnergyData.EnergyLimit = data.energyLimit;
        // A player with more energy than the new limit keeps it.
        if (data.Energy < data.energyLimit) EnergyManager::Give(data.energyLimit - data.Energy);
        data.vacationUpgradeMilestone = milestone.count;
        PersistentData::Save(false, false);
        UIViewMessage::ShowMessage(Strings::Get("VAC_ENERGY_INC") + std::to_string(milestone.reward) + "!",
                                   Strings::Get("CONGRATS"), "OK", "", {}, {}, kMessageFontSize, _energyIcon,
                                   false, kMessageIconSize);
        break;
    }
    const int reached = data.vacationUpgradeMilestone;
    SetShown(_thirdMilestoneMark, reached < THIRD_MILESTONE_TASKS);
    SetShown(_secondMilestoneMark, reached < SECOND_MILESTONE_TASKS);
    SetShown(_firstMilestoneMark, reached < FIRST_MILESTONE_TASKS);
}

}  // namespace nest
