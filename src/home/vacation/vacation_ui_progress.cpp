/*
 * Shows the number of saved vacation purchases as text and as a bar.
 */
#include "home/vacation/vacation_ui_progress.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"

namespace nest {

void VacationUIProgress::Start() {
    UpdateUpgradeProgress();
}

void VacationUIProgress::UpdateUpgradeProgress() {
    const int count = static_cast<int>(PersistentData::Data().purchasedVacationUpgrades.size());
    if (_progressText) _progressText->text = fmt::format("{}/{}", count, TOTAL_TASKS);
    // The cast prevents integer division: 12 purchases fill 0.4, not 0.
    if (_fill.fillRect) SetProgress(_fill, static_cast<float>(count) / TOTAL_TASKS);
}

}  // namespace nest
