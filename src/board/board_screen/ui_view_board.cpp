#include "board/board_screen/ui_view_board.h"

#include "engine/ui/button.h"
#include "foundation/scenes/scene_controller.h"

namespace nest {

void UIViewBoard::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (HomeButton)
        HomeButton->OnClick.Add(*this, [] { SceneController::Instance().SetScene(GameScenes::Home); });
}

}  // namespace nest
