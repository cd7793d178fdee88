/*
 * Switches a locked piece's overlay between its web, lock and bubble drawings and hands it back to
 * the board. Showing and hiding both start by clearing all three, so at most one is active.
 */
#include "board/pieces/locked_visual_handler.h"

#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace nest {

namespace {
/// The picture inside a bubble: a little smaller than on its tile.
constexpr float kBubblePictureSide = 0.62f;
}  // namespace

void LockedVisualHandler::Clear() {
    for (const Handle<Object>& icon : {WebIcon, LockedIcon, BubbleIcon})
        if (icon) icon->SetActive(false);
    // The bubble's tween loops without end, so unless it is killed it would outlast the showing
    // that started it.
    if (BubbleIcon) App::Current().GetTweens().KillTarget(*BubbleIcon);
}

void LockedVisualHandler::ShowVisuals(LockState state, int /*level*/, const Sprite& icon) {
    Clear();
    if (state == LockState::Web && WebIcon) WebIcon->SetActive(true);
    if ((state == LockState::Blocked || state == LockState::Progress) && LockedIcon)
        LockedIcon->SetActive(true);
    if (state == LockState::Bubble && BubbleIcon) {
        BubbleIcon->SetActive(true);
        if (BubbleTempIcon) {
            BubbleTempIcon->sprite = icon;
            BoardPiece::FitPicture(*BubbleTempIcon, kBubblePictureSide);
        }
        // The bubble breathes, so that it reads as something about to burst.
        BubbleIcon->GetTransform().localScale = glm::vec3(1.0f);
        // The loop swings from the current scale to this target: without the reset, a bubble
        // stopped at 1.04 wide would next swing only between 1.04 and 1.06.
        App::Current()
            .GetTweens()
            .Scale(*BubbleIcon, glm::vec3(1.06f, 0.95f, 1.0f), 0.8f)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void LockedVisualHandler::Hide() {
    Clear();
    if (Board* board = Board::Registered())
        board->ReturnToPool(MergePoolTypes::Locked, GetObject(), true);
    else
        GetObject().SetActive(false);
}

}  // namespace nest
