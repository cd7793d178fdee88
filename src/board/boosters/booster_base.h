#pragma once

#include "engine/core/handle.h"

namespace nest {

class BoardPiece;
class BoosterPiece;

/// What a booster does to the piece it is dropped on; one subclass per booster kind, made with
/// the booster piece and fixed for its life.
class BoosterBase {
public:
    /// Below this (0-based) level a booster is an ordinary merge piece.
    static constexpr int kBoosterMinLevel = 3;

    explicit BoosterBase(BoosterPiece& piece) : _MyPiece(piece) {}
    virtual ~BoosterBase() = default;
    BoosterBase(const BoosterBase&) = delete;
    BoosterBase& operator=(const BoosterBase&) = delete;

    Handle<BoosterPiece> _MyPiece;
    int BoosterMinLevel = kBoosterMinLevel;

    /// The action on the target.
    virtual void OnUse(BoardPiece& /*usedOnPiece*/) {}
    /// Whether `mergeWith` is a target of this booster.
    virtual bool SpecialMergeCheck(BoardPiece& /*mergeWith*/) { return false; }
    /// Shows the valid targets in full colour and greys the rest.
    virtual void OnStartDrag();

    /// Whether the booster acts at its level.
    bool IsBooster() const;
    /// Gives every piece its colour back.
    void OnEndDrag();
    /// Whether `piece` takes part in the highlighting: unlocked or time-locked, not the booster, and
    /// not a piece it would merge with in the usual way.
    bool ShouldSaturatePiece(BoardPiece& piece);

protected:
    /// The booster's level (0-based).
    int BoosterLevel() const;
};

}  // namespace nest
