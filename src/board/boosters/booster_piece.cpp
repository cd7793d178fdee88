/*
 * Carries a booster from the drag to its effect. While it is dragged, Update keeps TriggerUse in
 * step with the piece under it; on release OnEndDrag either starts the flight in Use or falls back
 * to an ordinary drop. When the flight ends, OnUsed checks the target again and then spends the
 * booster or sends it back through ReturnUnspent.
 */
#include "board/boosters/booster_piece.h"

#include "board/boosters/booster_duplicate.h"
#include "board/boosters/booster_split.h"
#include "board/boosters/booster_supercharge.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/piece_data.h"
#include "board/pieces/object_click_drag.h"
#include "economy/daily_missions/ui_view_daily_mission.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/data/log.h"
#include "engine/tween/tweens.h"
#include "foundation/persistence/persistent_data.h"

namespace nest {

namespace {
constexpr float kUseMoveSeconds = 0.2f;
constexpr float kUseShrinkSeconds = 0.2f;
constexpr float kUseShrinkDelay = 0.1f;
}  // namespace

void BoosterPiece::OnShow() {
    BoardPiece::OnShow();
    // Uses the shared constant because the handler, which has its own minimum, may not exist yet.
    if (ActiveIcon) ActiveIcon->SetActive(Data && Level >= BoosterBase::kBoosterMinLevel);
    // One handler per stay on the board: showing the piece again keeps it and adds no second pair
    // of drag listeners.
    if (BoosterHandler || !Data) return;
    switch (Data->Type) {
        case MergeType::SplitBooster:
            BoosterHandler = std::make_unique<BoosterSplit>(*this);
            break;
        case MergeType::GeneratorRefillBooster:
            BoosterHandler = std::make_unique<BoosterSupercharge>(*this);
            break;
        default:
            BoosterHandler = std::make_unique<BoosterDuplicate>(*this);
            break;
    }
    if (ClickDrag) {
        // The listeners hold a plain pointer to the handler, so they have to be removed before it
        // is destroyed, as OnRemoved does.
        BoosterBase* handler = BoosterHandler.get();
        dragStart_ = ClickDrag->OnDragStart.Add(*this, [handler] { handler->OnStartDrag(); });
        dragEnd_ = ClickDrag->OnDragEnd.Add(*this, [handler] { handler->OnEndDrag(); });
    }
}

void BoosterPiece::Update() {
    if (!BoosterHandler || !BoosterHandler->IsBooster() || IsBusy() || !ClickDrag || !ClickDrag->HasMoved)
        return;
    Board& board = Board::Instance();
    BoardPiece* target = ScannedTile ? ScannedTile->BoardPiece.Get() : nullptr;
    if (target && BoosterHandler->SpecialMergeCheck(*target)) {
        TriggerUse = true;
        board.ToggleSpecialGlow(true, target->GetTransform().Position());
    } else {
        // Cleared as soon as the booster leaves a target, so that a release elsewhere is an
        // ordinary drop.
        TriggerUse = false;
        board.ToggleSpecialGlow(false, {0, 0, 0});
    }
}

void BoosterPiece::OnEndDrag() {
    if (BoosterHandler) BoosterHandler->OnEndDrag();
    // The tile is tested again because the piece may have gone since the last Update. The base
    // class's end of drag runs only when the booster is not used.
    if (TriggerUse && ScannedTile && ScannedTile->HasPiece()) {
        Use();
        return;
    }
    TriggerUse = false;
    BoardPiece::OnEndDrag();
}

void BoosterPiece::Use() {
    BoardPiece& target = *ScannedTile->BoardPiece;
    LogInfo("use: {}", MergeTypeName(target.Data ? target.Data->Type : MergeType::None));
    // From here on the booster is in flight: it cannot be sold or delivered, and the panel must not
    // offer it.
    SetBusy(true);
    target_ = target;
    DragCheckRoutine.Stop();
    Board& board = Board::Instance();
    board.ClearCurrentSelected();
    board.ToggleMergeGlow(false, {0, 0, 0});
    ToggleCollider(false);
    Tweens& tweens = App::Current().GetTweens();
    Handle<Object> self = GetObject();
    useMove_ = tweens.Move(self, target.GetTransform().Position(), kUseMoveSeconds);
    Handle<BoosterPiece> booster(this);
    // Starts at 0.1 s and ends at 0.3 s, after the move has finished at 0.2 s, so the effect comes
    // once the booster has arrived. The handle is tested in case the piece is gone by then.
    useShrink_ = tweens.Scale(self, 0.0f, kUseShrinkSeconds).SetDelay(kUseShrinkDelay).OnComplete([booster] {
        if (booster) booster->OnUsed();
    });
    board.ToggleSpecialGlow(false, {0, 0, 0});
}

void BoosterPiece::OnUsed() {
    // The target may have been sold, delivered, merged or locked while the booster flew.
    BoardPiece* target = target_.Get();
    // The target must still be the piece on the scanned tile; one that has moved elsewhere does
    // not count.
    const bool stillThere = target && ScannedTile && ScannedTile->BoardPiece == target;
    if (!BoosterHandler || !stillThere || !BoosterHandler->SpecialMergeCheck(*target)) {
        ReturnUnspent();
        return;
    }
    ++PersistentData::Data()._useBooster;
    if (UIViewDailyMission::HomeHasButton()) UIViewDailyMission::CheckMissionCompletion(false);
    PersistentData::Save(false, false);
    // The effect comes before the removal because the handler still works with the booster and its
    // tile.
    BoosterHandler->OnUse(*target);
    Remove();
}

// Takes back what Use changed: the busy mark, the collider and the scale, which the shrinking has
// brought to 0.
void BoosterPiece::ReturnUnspent() {
    useMove_.Kill();
    useShrink_.Kill();
    target_.Reset();
    TriggerUse = false;
    SetBusy(false);
    GetTransform().localScale = {1, 1, 1};
    ToggleCollider(true);
    ReturnToSpot();
}

void BoosterPiece::Reset() {
    TriggerUse = false;
}

// Stops the flight first, so no tween goes on with a removed piece, and then drops the handler, so
// the next OnShow makes one to suit the type and level of that time.
void BoosterPiece::OnRemoved() {
    BoardPiece::OnRemoved();
    Reset();
    if (ActiveIcon) ActiveIcon->SetActive(false);
    useMove_.Kill();
    useShrink_.Kill();
    target_.Reset();
    SetBusy(false);
    if (BoosterHandler) {
        if (ClickDrag) {
            ClickDrag->OnDragStart.Remove(dragStart_);
            ClickDrag->OnDragEnd.Remove(dragEnd_);
        }
        BoosterHandler.reset();
    }
    dragStart_ = dragEnd_ = 0;
}

}  // namespace nest
