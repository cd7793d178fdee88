/*
 * Connects the tab's entries and info button when the view is set up, and brings the entries up to
 * date at each opening. Init gathers the list that OnOpen walks, so the container must hold its
 * entries before Init runs.
 */
#include "home/daydream/ui_view_day_dream.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "foundation/dialogs/ui_view_message.h"
#include "home/daydream/daydream_ui.h"

namespace nest {

namespace {
// The daydream's own words, in English in every language.
constexpr const char* kInfoTitle = "Daydream";
constexpr const char* kInfoText =
    "Collect daydream pieces and finish a puzzle to unlock special rewards! You can earn daydream pieces "
    "by...\n\n1. Opening your birthday presents on certain Ages.\n2. Earning them by progressing through "
    "limited time events.";
constexpr float kNoIconSize = 300.0f;
}  // namespace

void UIViewDayDream::Init(UIController& uiController) {
    UIView::Init(uiController);
    // Emptied first, so a repeated Init does not list entries twice.
    DaydreamUI.clear();
    if (UIContainer)
        for (Object* child : UIContainer->GetObject().Children())
            if (auto* entry = child->GetComponent<nest::DaydreamUI>()) DaydreamUI.emplace_back(entry);
    if (InfoButton) InfoButton->OnClick.Add(*this, [] { ShowInfo(); });
}

void UIViewDayDream::ShowInfo() {
    UIViewMessage::ShowMessage(kInfoText, kInfoTitle, "OK", "", {}, {}, kInfoFontSize, nullptr, false,
                               kNoIconSize);
}

// Entries are refreshed before the base class opens the view, and empty handles are skipped.
void UIViewDayDream::OnOpen() {
    for (const Handle<nest::DaydreamUI>& entry : DaydreamUI)
        if (entry) entry->Refresh();
    UIView::OnOpen();
}

}  // namespace nest
