#pragma once

#include <memory>

#include "board/boosters/booster_base.h"
#include "board/pieces/board_piece.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_ref.h"
#include "foundation/timing/time_tracker.h"

namespace nest {

/// A booster on the board: from level 3 on, dropped on a valid target it acts on it (split,
/// duplicate, supercharge) and is used up; below that it is an ordinary merge piece.
///
/// From the drop until its action the booster is busy (`IsBusy`): it cannot be sold or delivered.
/// Its target is tested again when the use animation ends; a target that no longer passes sends the
/// booster back to its tile unspent.
class BoosterPiece : public BoardPiece {
public:
    /// Made on the first appearance, dropped when the piece leaves the board.
    std::unique_ptr<BoosterBase> BoosterHandler;
    /// During a drag: the piece under the booster is a valid target.
    bool TriggerUse = false;
    /// The badge that tells a booster that acts (level 3 on) from an ordinary piece; set by
    /// `AddBoosterPiece`.
    Handle<Object> ActiveIcon;

    void OnEndDrag() override;
    void OnShow() override;
    void OnRemoved() override;

    /// Starts the use animation towards the target on the scanned tile.
    void Use();
    /// Runs the handler's action on the target and removes the booster.
    void OnUsed();
    void Reset();

protected:
    void Update() override;

private:
    void ReturnUnspent();

    Handle<BoardPiece> target_;
    Subscription dragStart_ = 0;
    Subscription dragEnd_ = 0;
    TweenRef useMove_;
    TweenRef useShrink_;
};

}  // namespace nest
