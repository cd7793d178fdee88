/*
 * Shows a wallet's total in the counter's label and switches its presses through a canvas group,
 * skipping whichever handle is unset.
 */
#include "economy/top_bar/currency_ui.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace nest {

void CurrencyUI::Start() {
    // A group set beforehand wins; without one on the object, the input switches do nothing.
    if (!cg)
        if (CanvasGroup* group = GetComponent<CanvasGroup>()) cg = Handle<CanvasGroup>(group);
}

void CurrencyUI::UpdateText(int /*delta*/, int total) {
    if (CurrencyText) CurrencyText->text = std::to_string(total);
}

void CurrencyUI::ToggleText(bool show) {
    if (CurrencyText) CurrencyText->GetObject().SetActive(show);
}

void CurrencyUI::DisableInput() {
    if (cg) cg->blocksRaycasts = false;
}

void CurrencyUI::EnableInput() {
    if (cg) cg->blocksRaycasts = true;
}

}  // namespace nest
