#pragma once

#include <memory>
#include <string>

#include "board/grid/merge_pool_types.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_ref.h"
#include "foundation/records/lock_state.h"
#include "foundation/timing/time_tracker.h"

namespace nest {

class BackgroundTile;
class Collider;
class LockedVisualHandler;
class ObjectClickDrag;
class SpriteRenderer;
struct PieceData;
struct PieceInfo;
struct SavePieceData;

/// One piece on the board: its kind and level, lock state, tile and saved record, its picture and
/// its answer to taps and drags. The base of ordinary items, generators, chests and boosters.
///
/// Pieces are pooled: `Remove` and a merge return the object to its pool, after which every handle
/// to it reads as empty, and the next spawn starts it afresh.
class BoardPiece : public Component {
public:
    const PieceData* Data = nullptr;
    /// 0-based.
    int Level = 0;
    nest::LockState LockState = LockState::None;
    /// "" or a tutorial's tag; mirrors the record's.
    std::string Tag;
    MergePoolTypes PoolType = MergePoolTypes::Piece;

    // Display parts, set by the template's builder.
    /// Shown while an open task wants this piece.
    Handle<Object> TaskItemCheck;
    /// Shown while a generator's feeding request wants this piece.
    Handle<Object> TaskItemCheck_Yellow;
    Handle<SpriteRenderer> ItemIcon;
    /// The small shadow under the picture.
    Handle<SpriteRenderer> Shadow;
    Handle<nest::Collider> Collider;
    Handle<ObjectClickDrag> ClickDrag;

    Handle<BackgroundTile> MyTile;
    /// Owned by the board's list in the save; shared so that the list finds it by identity.
    std::shared_ptr<SavePieceData> MySaveData;
    Handle<LockedVisualHandler> LockedVisuals;
    /// A bubble's pop timer, or a generator's refill or a chest's unlock timer.
    std::unique_ptr<nest::TimeTracker> TimeTracker;
    TweenRef ReturnTween;
    TweenRef JumpToPosTween;
    Handle<BackgroundTile> ScannedTile;
    RoutineHandle DragCheckRoutine;
    RoutineHandle DelayBubblePopRoutine;

    ~BoardPiece() override;

    /// The life that handles to this piece, its subscriptions and its tweens watch: it ends when the
    /// piece leaves the board (back to its pool) as well as when it is destroyed, so a reused piece
    /// is never mistaken for its former self. It hides `Component::GetWatch` on purpose.
    Watch GetWatch() const { return pieceLife_.GetWatch(); }

    // Overridable steps, in this order.
    /// Generators and chests act here when their tile was selected before this tap.
    virtual void OnClickBeforeSelected() {}
    virtual void OnStartDrag();
    virtual void OnEndDrag();
    virtual void OnAddedFromStorage();
    virtual void OnAddedFromReward();
    virtual void OnShow() {}
    virtual void OnRemoved();
    virtual bool CanBeMerged(BoardPiece& /*mergeWith*/) { return true; }
    virtual void OnFocus(bool focus);

    // Taps, flights and removal.
    void OnClick();
    void TapToCollectCheck();
    void SpawnPieceFromGenerator(BackgroundTile& newTile, bool showEffect);
    void OnSpawnDestinationReached(bool showEffect);
    /// Takes the piece off the board for good: empties its tile, drops its record from the save and
    /// returns it to its pool.
    void Remove();
    void UnlockPiece(nest::LockState newState);
    void CheckIfTaskPiece(bool added);
    bool IsTaskItem() const;
    /// Copies the piece into its record and writes the active save.
    void SavePieceUpdate();
    void SaveLockProgressData(int levelToUnlock);
    int GetUnlockLevel() const;
    void SetSaveData(std::shared_ptr<SavePieceData> data) { MySaveData = std::move(data); }
    const std::shared_ptr<SavePieceData>& GetSavePieceData() const { return MySaveData; }
    /// Hides the piece while its sale can still be undone.
    void HidePiece();
    void ShowPiece();
    /// Whether the piece is hidden for a pending sale: it matches no task and cannot be merged.
    bool IsHidden() const { return hidden_; }
    bool IsMaxLevel() const;
    /// Sizes `renderer` to show `sprite` within a square of `side` world units, keeping its shape.
    static void FitPicture(SpriteRenderer& renderer, float side);
    /// The catalogue entry of the piece's current level.
    const PieceInfo& Info() const;
    void SetupVisuals();
    void ChangeSaturationAmount(float amount, float alpha);
    void ToggleCollider(bool toggle);
    void EnableClick();
    void DisableClick();
    void EnableDrag();
    void DisableDrag();

    // Lock states.
    void CheckLocked();
    void StartBubbleTimer(float timeToPop);
    void OnBubbleTimerExpire(int multi);
    void OpenBubble();
    /// Stops and forgets the bubble's pop timer (a paid opening, or a video that starts).
    void StopBubbleTimer();

    // Drag, drop and merge.
    void CheckTiles();
    BackgroundTile* BestTileCheck();
    void SetNewTile(BackgroundTile* newTile);
    void ReturnToSpot();
    void ForceMove(BackgroundTile& newTile);
    void Upgrade(BoardPiece& pieceToReplace);
    void WasUpgraded();
    void SpawnPieceFromUpgrade(BackgroundTile& newTile);
    /// From the drop of a merge or a booster until it ends: the piece cannot be sold or delivered,
    /// matches no task, and is not reused.
    bool IsBusy() const { return busy_; }
    void SetBusy(bool busy) { busy_ = busy; }

    /// Starts a new life for a piece taken from its pool: clears what its last life left (lock,
    /// tag, record, timer, overlay, hidden and busy marks, running moves).
    void BeginLife();
    /// Ends this life: handles to the piece read empty from now on. The pool calls it.
    void EndLife();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine<> ScanForPieces();
    static Routine<> AnimateUpgrade(Handle<BoardPiece> self, Handle<BoardPiece> pieceToReplace);
    static Routine<> DelayBubblePop(Handle<BoardPiece> piece, Handle<BackgroundTile> myTile);

    /// Listens to its pointer handler and the focus; again after each new life.
    void Subscribe();
    /// Cancels whatever its current life still has running: moves, scans, timers and a pending pop.
    void CancelRunning();
    void ReturnToPoolNow();
    void RetireTimer();
    /// Puts a drag that could not finish back on its tile.
    void CancelDrag();
    /// Ends the scan and the drag's highlights.
    void EndDragDisplay();

    /// A timer stopped from inside its own raise is kept here until the next one is made.
    std::unique_ptr<nest::TimeTracker> retiredTimer_;
    Lifetime pieceLife_;
    /// Between `BeginLife` and `EndLife`: the piece is on the board (or on its way there).
    bool inLife_ = false;
    bool hidden_ = false;
    bool busy_ = false;
    /// Set by a merge: the return to the pool waits until the merge's events have been raised.
    bool holdInPool_ = false;
    friend class Board;
};

}  // namespace nest
