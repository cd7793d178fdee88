/*
 * Turns the screen's close button into the screen's own Close, and hangs leaving the flashback on
 * OnClose, which skips it when no scene controller or home set exists.
 */
#include "home/flashback/ui_view_flashback.h"

#include "engine/ui/button.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"

namespace nest {

void UIViewFlashback::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
}

void UIViewFlashback::OnClose() {
    UIView::OnClose();
    if (SceneController* scenes = SceneController::Registered())
        if (HomeSet* home = scenes->HomeSet.Get()) home->ExitFlashback();
}

}  // namespace nest
