#include "foundation/hud/ui_view_home.h"

#include "engine/ui/button.h"
#include "foundation/scenes/scene_controller.h"
#include "online/ads/ad_mgr.h"

namespace nest {

void UIViewHome::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (ToBoardButton) ToBoardButton->OnClick.Add(*this, [this] { ToBoard(); });
}

void UIViewHome::ToBoard() {
    AdMgr::Instance().SetFirstInterTime();
    SceneController::Instance().SetScene(GameScenes::Board);
}

void UIViewHome::HideToBoardButton() {
    ToBoardButton->GetObject().SetActive(false);
    OnBoardButtonHidden();
}

void UIViewHome::ShowToBoardButton() {
    ToBoardButton->GetObject().SetActive(true);
    OnBoardButtonShown();
}

}  // namespace nest
