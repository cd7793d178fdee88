/*
 * Runs a short lesson on a wooden chest placed from the reward stack. The trigger starts a routine
 * that waits for the board scene, a free tile, a possible interstitial and an open offer before
 * the lesson begins. Step 0 ends with a piece added to the board; step 1 sets no subscription and
 * stays until ChangeStep(2) is called from outside the class. AdDelay is shared by the waiting
 * routine and the interstitial's callback.
 */
#include "tutorials/chests/tutorial_sequence_merge_chest.h"

#include "board/board_screen/ui_view_board.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/records/save_piece_data.h"
#include "foundation/scenes/scene_controller.h"
#include "online/ads/ad_mgr.h"
#include "store/offers/ui_view_special_offer.h"
#include "tutorials/chests/reward_stack_point.h"

namespace nest {

void TutorialSequenceMergeChest::TriggerSequence(const std::shared_ptr<SavePieceData>& pieceData) {
    // A chest received while the board screen is closed leaves the listener armed, so a later one
    // can still begin the lesson.
    if (!pieceData || pieceData->Type != MergeType::TreasureWoodenChest || !UIViewBoard::IsOpen()) return;
    StopListening();
    StartRoutine(WaitForBoard());
}

Routine<> TutorialSequenceMergeChest::WaitForBoard() {
    while (SceneController::Instance().CurrentGameScene != GameScenes::Board) co_await NextFrame();
    while (Board::Instance().IsBoardFull(nullptr)) co_await NextFrame();
    // The second interstitial of a player's life opens a limited offer: both pass before the begin.
    const AdMgr* ads = AdMgr::Registered();
    // With kIntersBeforeWait at 1, a count of 1 may wait, while 0 or 2 goes straight on. The other
    // conditions rule out cases where no interstitial is due, in which AdDelay could stay true and
    // hold the lesson back for good.
    if (!AdDelay && PersistentData::CumulativeCount().IntersWatched == kIntersBeforeWait && ads &&
        !ads->IsInterInCooldown() && !PersistentData::Data().RemoveAds) {
        AdDelay = true;
        advert_.Set(AdMgr::OnInterDismissed(), *this, [this] { OnInterDismissed(); });
    }
    while (AdDelay) co_await NextFrame();
    while (UIViewSpecialOffer::IsOpen()) co_await NextFrame();
    co_await Seconds(kBeginDelay);
    // The player may have gone home during the pause; begun there it would hide the way back.
    while (SceneController::Instance().CurrentGameScene != GameScenes::Board) co_await NextFrame();
    BeginOnTheBoard();
}

void TutorialSequenceMergeChest::OnInterDismissed() {
    // WaitForBoard polls this flag each frame, so clearing it is what lets the lesson go on.
    AdDelay = false;
    advert_.Drop();
}

void TutorialSequenceMergeChest::ChangeStep(int convoNum) {
    currentStep = convoNum;
    switch (convoNum) {
        case 0:
            OpenOnlyTheRewardStack([this](BoardPiece& piece) { FinishStep0(piece); });
            ShowTutorialFingerTap(RewardStackPoint(), false, true);
            OnCompleteStep();
            break;
        case 1:
            ShowItem(1);
            // Time has passed since the chest landed, so the piece and its tile are checked again;
            // without them the card shows with no finger.
            if (touchSubject && touchSubject->MyTile)
                ShowTutorialFingerTap(glm::vec2(touchSubject->MyTile->GetPiecePos()), true, true);
            OnCompleteStep();
            break;
        case 2:
            HideItem(1);
            HideTutorialFingerTap(true);
            if (touchSubject) Board::Instance().SelectBoardTile(touchSubject->MyTile.Get(), true);
            CloseTutorial();
            break;
        default:
            break;
    }
}

void TutorialSequenceMergeChest::FinishStep0(BoardPiece& piece) {
    // Dropped before the pause of kStepDelay: another piece landing in it would replace
    // touchSubject and start a second routine.
    step_.Drop();
    touchSubject = Handle<BoardPiece>(&piece);
    DisableBoardPieces();
    HideItem(0);
    StartRoutine(DelayStepChange());
}

Routine<> TutorialSequenceMergeChest::DelayStepChange() {
    co_await Seconds(kStepDelay);
    ChangeStep(1);
}

}  // namespace nest
