/*
 * Shows the visited puzzle's name while the overlay is open; closing it goes home and then, half a
 * second later, back to the album.
 */
#include "home/daydream/ui_view_visit_daydream.h"

#include "engine/core/app.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scene_controller.h"
#include "home/album/ui_view_album.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/ui_view_day_dream.h"

namespace nest {

void UIViewVisitDaydream::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
}

void UIViewVisitDaydream::ToggleCloseButton(bool toggle) {
    if (CloseButton) CloseButton->GetObject().SetActive(toggle);
}

void UIViewVisitDaydream::OnOpen() {
    // CurrentVisitedPuzzle has to be set before the view opens; without it the title keeps its
    // previous text.
    if (Title)
        if (DayDreamController* controller = DayDreamController::Registered())
            if (controller->CurrentVisitedPuzzle) Title->text = controller->CurrentVisitedPuzzle->Name;
    UIView::OnOpen();
}

void UIViewVisitDaydream::OnClose() {
    UIView::OnClose();
    SceneController::Instance().SetScene(GameScenes::Home);
    // Targeted at this view, so that killing the view's tweens also cancels the pending album.
    GetApp().GetTweens().DelayedCall(kAlbumDelay, [] { UIViewAlbum::Open(); }).SetTarget(*this);
}

}  // namespace nest
