/*
 * Draws the reward stack's button and turns taps into placed pieces. `Start` hooks `UpdateUI` to
 * the controller's two events, and `UpdateUI` redraws everything from the stack itself, so it may
 * be called at any time. `OnClick` asks the controller to place the top reward and plays a press
 * animation, during which `Animating` refuses further taps.
 */
#include "economy/rewards/reward_ui.h"

#include <string>

#include "board/board_screen/ui_view_board.h"
#include "board/grid/board.h"
#include "board/info_panel/item_info_panel.h"
#include "board/merge/merge_piece_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/board_task_view.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/localization/strings.h"
#include "foundation/records/save_piece_data.h"

namespace nest {

namespace {
// One full turn takes 360 / 50 = 7.2 seconds.
constexpr float kRaysDegreesPerSecond = -50;
// The time one way. Both presses go there and back, so the icon takes 0.2 seconds and the button
// 0.3.
constexpr float kIconPressSeconds = 0.1f;
constexpr float kButtonPressSeconds = 0.15f;
constexpr float kButtonPressScale = 0.5f;
constexpr int kIconPixels = 256;
}  // namespace

void RewardUI::Start() {
    if (Button) Button->OnClick.Add(*this, [this] { OnClick(); });
    RewardController& rewards = RewardController::Instance();
    // The controller calls `UpdateUI` through this handle when it reorders or deletes, which
    // raises no event.
    rewards.RewardUI = Handle<RewardUI>(this);
    rewards.OnRewardRecieved.Add(*this, [this](const auto&) { UpdateUI(); });
    rewards.OnRewardClaimed.Add(*this, [this] { UpdateUI(); });
    // Rewards may have been stacked before the handlers above were added, so the first picture is
    // drawn here.
    UpdateUI();
}

void RewardUI::Update() {
    if (!Rays) return;
    Transform& rays = Rays->GetObject().GetTransform();
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns the rays by 1 degree.
    rays.localRotation =
        rays.localRotation *
        glm::angleAxis(glm::radians(kRaysDegreesPerSecond * App::Current().GetClock().DeltaTime()),
                       glm::vec3(0, 0, 1));
}

void RewardUI::ToggleButton(bool enabled) {
    if (Button) Button->interactable = enabled;
}

void RewardUI::UpdateUI() {
    // Comes before the early return below, so the task view is told when the stack runs empty too.
    if (BoardTaskView* tasks = BoardTaskView::Registered()) tasks->ToggleReward();
    for (const auto& pile : photo)
        if (pile) pile->SetActive(false);
    const RewardController& rewards = RewardController::Instance();
    const int count = rewards.GetRewardCount();
    if (Root) Root->SetActive(count > 0);
    // An empty stack has no top, so `GetCurrentReward` must not be reached.
    if (count == 0) return;
    if (RewardCountText) RewardCountText->text = std::to_string(count);
    const SavePieceData& top = *rewards.GetCurrentReward();
    // When the piece's data cannot be found, or its level lies outside it, the icon keeps the
    // picture it had.
    if (Icon)
        if (const MergePieceController* merge = MergePieceController::Registered())
            if (const PieceData* data = merge->GetPieceData(top.Type))
                if (top.Level >= 0 && top.Level < static_cast<int>(data->Info.size()))
                    Icon->SetSprite(
                        App::Current().GetAssets().GetSprite(data->Info[top.Level].Icon, kIconPixels));
    // One reward shows pile 0, two show pile 1, three or more show pile 2.
    const std::size_t pile = count >= 3 ? 2 : static_cast<std::size_t>(count - 1);
    if (photo[pile]) photo[pile]->SetActive(true);
}

void RewardUI::OnClick() {
    if (Animating) return;
    UIViewBoard* boardView = UIViewBoard::Instance();
    // Done before the check for a full board, which then judges the board as this leaves it.
    if (boardView)
        if (ItemInfoPanel* panel = boardView->GetItemInfoPanel()) panel->DeleteSoldPiece();
    // The reward stays stacked and `Animating` stays false, so the player can tap again as soon as
    // there is room.
    if (Board::Instance().IsBoardFull(nullptr)) {
        if (boardView && Button)
            if (auto* rect = Button->GetObject().GetComponent<RectTransform>())
                boardView->ShowMessage(Strings::Get("BOARD_FULL"), glm::vec3(rect->CanvasCenter(), 0), false);
        return;
    }
    RewardController::Instance().OnButtonClickSpawn();
    Animating = true;
    Tweens& tweens = App::Current().GetTweens();
    if (Icon)
        tweens.Scale(Handle<Object>(&Icon->GetObject()), 0.0f, kIconPressSeconds).SetLoops(2, LoopType::Yoyo);
    if (Button) {
        // The tween may finish after this object is gone, so the callback holds a handle and tests
        // it.
        Handle<RewardUI> self(this);
        // The longer of the two tweens, so its end is what lets taps through again.
        tweens.Scale(Handle<Object>(&Button->GetObject()), kButtonPressScale, kButtonPressSeconds)
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([self] {
                if (self) self->Animating = false;
            });
    } else {
        // Without a button no tween ends to clear the flag, and each later tap would be refused.
        Animating = false;
    }
    UpdateUI();
}

}  // namespace nest
