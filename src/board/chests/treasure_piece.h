#pragma once

#include "board/pieces/board_piece.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/timing/time_tracker.h"

namespace nest {

class Object;
class SpriteRenderer;
class TreasureData;

/// A chest: it waits time-locked until its unlock has run (one chest at a time), then gives one
/// item of its content table per tap until it is empty and leaves the board.
class TreasurePiece : public BoardPiece {
public:
    /// Unlock time in seconds, copied from the table when the timer is set up.
    float TimeToUnlock = 0;
    // Display parts, set by `AddTreasurePiece`.
    Handle<Object> Clock;
    Handle<SpriteRenderer> ClockFill;
    Handle<Object> LockIcon;
    /// Always hidden for chests.
    Handle<Object> EnergyIcon;
    /// The content table; owned by the catalogue. Null until the piece first shows.
    const TreasureData* TreasureDataToUse = nullptr;
    /// The running unlock animation.
    RoutineHandle UnlockRoutine;

    void OnClickBeforeSelected() override;
    void OnAddedFromStorage() override;
    void OnAddedFromReward() override;
    void OnShow() override;
    bool CanBeMerged(BoardPiece& mergeWith) override;
    void OnFocus(bool focus) override;
    void OnRemoved() override;

    /// Starts the unlock (the item panel offers it only while no chest is unlocking).
    void StartUnlock();
    /// Opens the chest at once: timer end, gem skip, free tutorial unlock.
    void UnlockTreasure();
    /// Opened and partly emptied.
    bool HasBeenUsed() const;
    /// Gives one item.
    void Use();
    /// Seconds until the running unlock ends; 0 when none runs.
    float UnlockSecondsLeft() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// The picture of a chest that has given something, in its own atlas page's draw order.
    void ShowOpenPicture();
    void LoadTreasureData();
    void SetupTimer();
    void ApplyIdleDisplay();
    int TotalUses() const;

    static Routine<> UnlockAnimation(Handle<TreasurePiece> chest, Handle<Object> padlock);
};

}  // namespace nest
