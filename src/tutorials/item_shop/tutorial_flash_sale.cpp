/*
 * Leads the player from the board to a free piece in the shop's sale, in three steps. A newly
 * merged piece of the right type and level starts it, opening the shop enters step 1, a tap on the
 * catcher enters step 2, and receiving the piece closes it. One hook, step_, carries the event
 * that the current step waits for, while two more watch from step 1 on for the shop closing or the
 * slots being dealt anew. Each way out must return the shop's input and scrolling.
 */
#include "tutorials/item_shop/tutorial_flash_sale.h"

#include "board/board_screen/ui_view_board.h"
#include "board/grid/board.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "economy/rewards/reward_controller.h"
#include "economy/tasks/task_controller.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/records/save_piece_data.h"
#include "store/item_shop/item_shop_controller.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

void TutorialFlashSale::ListenForTriggers(int /*currentStep*/) {
    trigger_.Set(Board::Instance().OnCreateUpgradedPiece, *this,
                 [this](BoardPiece& piece) { AttemptTriggerSequence(piece); });
}

void TutorialFlashSale::AttemptTriggerSequence(BoardPiece& piece) {
    const int list = PersistentData::Data().CurrentTaskListId;
    // With kTaskList at 1, list 0 returns here and keeps the trigger for later, list 1 goes on to
    // the checks, and list 2 drops the trigger below.
    if (list < kTaskList) return;
    if (list > kTaskList) {
        // Past its list: it waits for the next load of the scene, and there for nothing.
        trigger_.Drop();
        return;
    }
    if (AreAllPrereqsCompleted()) TriggerSequence(piece);
}

void TutorialFlashSale::TriggerSequence(BoardPiece& piece) {
    if (TaskController::Instance().GetTaskProgress(TaskName) != TaskProgress::Complete) return;
    // A piece that doesn't match leaves the trigger in place, so a later merge can still start the
    // lesson.
    if (!piece.Data || piece.Data->Type != kPieceType || piece.Level != kPieceLevel) return;
    // Passing true marks the sequence complete before step 0 is set up, so a lesson broken off
    // midway still counts as given.
    BeginSequence(0, true);
    trigger_.Drop();
}

void TutorialFlashSale::ChangeStep(int convoNum) {
    currentStep = convoNum;
    UIViewShop* shop = UIViewShop::Instance();
    switch (convoNum) {
        case 0: {
            ShowItem(0);
            if (shop) {
                // The shop takes no input from here through step 1, so the player can't buy or
                // scroll before the free piece is in its slot; step 2 turns input back on.
                shop->ToggleRaycasts(false);
                step_.Set(shop->OnViewOpened, *this, [this] { FinishStep0(); });
            }
            const UIViewBoard* board = UIViewBoard::Instance();
            ShowTutorialFingerTap(
                board && board->ShopButton ? board->ShopButton->CanvasCenter() : glm::vec2(0), false, false);
            // Raised once the step is set up, not when the player has done what it asks.
            OnCompleteStep();
            break;
        }
        case 1:
            HideItem(0);
            ShowItem(1);
            HideTutorialFingerTap(true);
            // The watch begins here because the shop is now open; before this step there is no
            // sale to abandon.
            WatchForAbandon();
            if (shop) shop->ScrollToItemShop();
            if (shop && shop->ItemShop)
                shop->ItemShop->ForceReplaceItem(kPieceType, kPieceLevel, kSlot, kPrice);
            OnCompleteStep();
            break;
        case 2: {
            HideItem(1);
            ShowItem(2);
            if (shop) {
                shop->ToggleRaycasts(true);
                // Scrolling stays off so the slot can't slide away from under the finger, whose
                // position is read once below.
                shop->ToggleScroll(false);
            }
            const Transform* slot = shop && shop->ItemShop ? shop->ItemShop->GetItemPosition(kSlot) : nullptr;
            const auto* rect = slot ? slot->GetObject().GetComponent<RectTransform>() : nullptr;
            ShowTutorialFingerTap(rect ? rect->CanvasCenter() : glm::vec2(0), false, false);
            step_.Set(RewardController::Instance().OnRewardRecieved, *this,
                      [this](const std::shared_ptr<SavePieceData>& piece) { FinishStep2(piece); });
            OnCompleteStep();
            break;
        }
        default:
            break;
    }
}

void TutorialFlashSale::FinishStep0() {
    step_.Drop();
    ChangeStep(1);
}

void TutorialFlashSale::FinishStep2(const std::shared_ptr<SavePieceData>& piece) {
    // Another reward may arrive first; it returns here with the hook still held, and the step goes
    // on waiting.
    if (!piece || piece->Type != kPieceType || piece->Level != kPieceLevel) return;
    step_.Drop();
    if (UIViewShop* shop = UIViewShop::Instance()) shop->ToggleScroll(true);
    HideItem(2);
    CloseTutorial();
}

void TutorialFlashSale::WatchForAbandon() {
    UIViewShop* shop = UIViewShop::Instance();
    if (shop) shopClosed_.Set(shop->OnViewClosed, *this, [this] { Abandon(); });
    if (shop && shop->ItemShop) refreshed_.Set(shop->ItemShop->OnItemsDealt, *this, [this] { Abandon(); });
}

void TutorialFlashSale::Abandon() {
    // The close may come in step 1 with input off or in step 2 with scrolling off, so both are
    // restored whatever the step.
    if (UIViewShop* shop = UIViewShop::Instance()) {
        shop->ToggleRaycasts(true);
        shop->ToggleScroll(true);
    }
    CloseTutorial();
}

void TutorialFlashSale::CloseTutorial() {
    // All three hooks go before the base close. If shopClosed_ stayed, leaving the shop after
    // taking the piece would run Abandon and close the sequence twice.
    step_.Drop();
    shopClosed_.Drop();
    refreshed_.Drop();
    HideTutorialFingerTap(true);
    for (int item = 0; item < 3; ++item) HideItem(item);
    TutorialSequence::CloseTutorial();
}

}  // namespace nest
