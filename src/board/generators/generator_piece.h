#pragma once

#include "board/pieces/board_piece.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/timing/time_tracker.h"

namespace nest {

class GenItemRefill;
class GeneratorData;
class Object;
class SpriteRenderer;

/// A piece that produces other pieces from its spawn table, holds charges that its refill timer
/// gives back, and can be refilled at once by a video, a speed-up, a fed item or a booster.
///
/// Its changing state lives in its saved record (`Uses`, `TimeStamp`, `totalRefills`), so charges
/// and timers survive a restart. `Use`, `SpeedUp`, `RefillRV` and `Supercharge` return false when
/// they used the generator up and took it off the board: the caller must then leave it alone.
class GeneratorPiece : public BoardPiece {
public:
    /// The generator does not produce on a tap: recharging, or always for `EmptySpace`.
    bool InRefillState = false;
    /// The refill period in seconds, copied when the timer is set up.
    float TimeToRefill = 0;
    // Display parts, set by `AddGeneratorPiece`.
    Handle<Object> Clock;
    /// The clock's filling arc.
    Handle<SpriteRenderer> ClockFill;
    /// The lightning badge of `Energy` generators.
    Handle<Object> EnergyIcon;
    /// The settings in use; owned by the catalogue. Null until the piece first shows.
    nest::GeneratorData* GeneratorData = nullptr;
    /// The feed-request display of kinds 106 and 120; empty for every other generator.
    Handle<nest::GenItemRefill> GenItemRefill;
    RoutineHandle AutoSpawnRoutine;
    RoutineHandle QueueUseRoutine;
    RoutineHandle AddToBoardSparkDelay;
    /// Productions asked for while the board was full (`EmptySpace` only).
    int QueuedUses = 0;

    void OnClickBeforeSelected() override;
    void OnAddedFromReward() override;
    void OnShow() override;
    void OnRemoved() override;
    void OnFocus(bool focus) override;

    /// One production.
    bool Use();
    /// Starts a new refill period and refills by `multiplier` increments (an `EmptySpace`
    /// generator produces once instead).
    bool SpeedUp(float multiplier);
    /// The refill after a completed rewarded video; never lowers the charges.
    bool RefillRV();
    /// The supercharge booster: sets the charges of an `Energy` generator to `multi` × `MaxUses`;
    /// an `EmptySpace` generator produces that many times instead.
    bool Supercharge(float multi);
    /// Refills by timer or speed-up so far; raises the speed-up price.
    int GetTotalUses() const;
    /// Draws a new feed request after a production outside the tap path (kinds 106 and 120).
    void RefreshGenItemRefill();
    /// Seconds until the running refill period ends; 0 without a timer.
    float RefillSecondsLeft() const;
    /// Whether the piece is one of the two feeding generator kinds.
    bool HasFeedRequest() const;
    /// Whether the piece still stands on the board (false once it has been used up or removed).
    bool OnBoard() const { return onBoard_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void LoadGeneratorData();
    void SetupTimestamp();
    void SetupTimer();
    void HandleTimeExpire(int periods);
    void RefillUses(float multiplier);
    void SetRefillState(bool toggle);
    void ToggleAnimation(bool toggle);
    void SpawnNewPiece();
    void HandleOutOfUses();
    void ShowSpark();
    void DelaySpark(float seconds);
    void StopRoutines();
    void Save();

    static Routine<> DelayAutoSpawn(Handle<GeneratorPiece> gen, bool findSurrounding, bool spawnMax, int max);
    static Routine<> QueueUsesWaitForBoardSpace(Handle<GeneratorPiece> gen);
    static Routine<> FirstProduction(Handle<GeneratorPiece> gen);
    static Routine<> SparkAfter(Handle<GeneratorPiece> gen, float seconds);
    static Routine<> ReapplyAnimationAtEndOfFrame(Handle<GeneratorPiece> gen);
    static Routine<> ReselectAtEndOfFrame(Handle<GeneratorPiece> gen);

    bool onBoard_ = false;
};

}  // namespace nest
