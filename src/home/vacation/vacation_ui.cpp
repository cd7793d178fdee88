/*
 * Connects the album entry's visit button to the vacation home and passes refreshes on to the
 * progress display.
 */
#include "home/vacation/vacation_ui.h"

#include "engine/ui/button.h"
#include "home/vacation/vacation_controller.h"
#include "home/vacation/vacation_ui_progress.h"
#include "online/analytics/analytics.h"

namespace nest {

void VacationUI::Awake() {
    // A second Awake would otherwise add another listener, and one click would visit twice.
    if (wired_) return;
    wired_ = true;
    if (_visitButton) _visitButton->OnClick.Add(*this, [this] { Visit(); });
}

void VacationUI::Refresh() {
    if (_progress) _progress->UpdateUpgradeProgress();
}

void VacationUI::Visit() {
    VacationController::Instance().OpenVacation();
    Analytics::DDNA_LogEvent_uiInteraction("visit", "album", "vacationUI", "vacation", "Vacation", "");
}

}  // namespace nest
