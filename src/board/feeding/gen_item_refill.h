#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/records/daily_task_data.h"

namespace nest {

class BoardPiece;
class GeneratorPiece;
class ObjectClickDrag;
class Object;
class SpriteRenderer;
struct PieceData;

/// The feed request of an event generator: a speech bubble above it showing the wanted piece for a
/// few seconds at each tap, and a yellow check on every matching piece on the board.
///
/// One display per generator, taken from the effects pool under `kPoolTag` and never shared. Each
/// `Setup` (also on a reused display) clears what a previous generator left and subscribes again.
class GenItemRefill : public Component, public IPointerDownHandler {
public:
    static constexpr const char* kPoolTag = "GenItemRefill";
    /// Height of the bubble above its generator.
    static constexpr float kHeightAboveGenerator = 1.75f;
    static constexpr float kShowSeconds = 3.0f;

    /// The current request; kind `None` while there is none.
    DailyTaskData RequestedItem{MergeType::None, 0};
    Handle<GeneratorPiece> Gen;
    // Display parts, set by the pool's template.
    Handle<Object> Display;
    Handle<SpriteRenderer> Icon;
    Handle<Object> CheckMark;
    std::vector<Handle<BoardPiece>> FeedItems;
    /// The generator's input component.
    Handle<ObjectClickDrag> ClickDrag;
    /// The catalogue entry of the requested kind.
    const PieceData* _Data = nullptr;
    RoutineHandle ShowDisplayRoutine;
    /// Set while the display is being removed: no piece is matched.
    bool _removing = false;

    /// Binds the display to `gen` and draws or restores its request.
    void Setup(GeneratorPiece& gen, bool show);
    /// Shows the request for 3 s and schedules the reminders.
    void ShowDisplay();
    /// The piece's kind and level equal the request's (its lock state is not looked at).
    bool IsCorrectItem(const BoardPiece& mergeWith) const;
    /// Consumes a correct feed: speeds the generator up and draws a new request. When the speed-up
    /// uses the generator up, only the stored request is cleared.
    void Refill();
    /// Unbinds the display from its generator and returns it to the pool inactive.
    void OnRemoved();
    /// A press on the showing bubble opens the merge chain of the requested piece.
    void OnPointerDown(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    void RequestItem();
    void ClearMatches();
    void MatchPiece(BoardPiece& piece);
    void OnPieceRemoved(BoardPiece& piece);
    void Subscribe();
    void Unsubscribe();
    void HideBubble();

    static Routine<> ShowForSeconds(Handle<GenItemRefill> display);
    static Routine<> MatchBoardAtEndOfFrame(Handle<GenItemRefill> display);

    Subscription clickSub_ = 0;
};

}  // namespace nest
