/*
 * Gathers the vacation entries directly under the container at Init and refreshes them at each
 * opening, before the base view's own opening step.
 */
#include "home/vacation/ui_view_vacation.h"

#include "engine/core/object.h"
#include "home/vacation/vacation_ui.h"

namespace nest {

void UIViewVacation::Init(UIController& uiController) {
    UIView::Init(uiController);
    // Cleared first, so a repeated Init does not list an entry twice.
    _vacationUIs.clear();
    if (!_uiContainer) return;
    for (Object* child : _uiContainer->GetObject().Children())
        if (auto* entry = child->GetComponent<VacationUI>()) _vacationUIs.emplace_back(entry);
}

void UIViewVacation::OnOpen() {
    for (const Handle<VacationUI>& entry : _vacationUIs)
        if (entry) entry->Refresh();
    UIView::OnOpen();
}

}  // namespace nest
