/*
 * Flies a puzzle piece into its place and can cut that flight short. PlayArrival schedules the
 * whole flight up front as delayed calls: Rise shows the piece over the puzzle, Spin sends it
 * home, and Land ends the flight and, for the last piece, starts the celebration of the parent
 * DayDreamPuzzle. The calls carry the piece's object as their tween target, which is how
 * StopAndRestore cancels steps that have not begun. PlacePosition must be set before
 * StopAndRestore or ShowInPlace, since both put the piece there.
 */
#include "home/daydream/day_dream_piece_data.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/data/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/scene_controller.h"
#include "home/daydream/day_dream_puzzle.h"
#include "services/haptics/haptics.h"
#include "services/services.h"

namespace nest {

namespace {
// The times named After count from the piece's own delay. With a delay of 1.75 the piece rises at
// 2.75 s, spins and heads home at 4.25, starts to right itself at 4.5, is upright at 4.75 and
// lands at 5.0.
constexpr float kRiseAfter = 1.0f;
constexpr float kTiltSeconds = 1.0f;
constexpr int kTiltDegrees = 20;
/// Where a piece hovers over the middle of its puzzle, and how far it may stray from there.
constexpr float kHoverHeight = 0.2f;
constexpr float kHoverStray = 0.01f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSpinAfter = 2.5f;
constexpr float kSpinSeconds = 0.25f;
constexpr int kSpinDegrees = 360;
constexpr float kReturnSeconds = 0.75f;
constexpr float kUprightAfter = 2.75f;
constexpr float kUprightSeconds = 0.25f;
/// The sparkle shows a little nearer the middle than the piece, over the puzzle.
constexpr float kAppearAt = 0.95f;
constexpr const char* kAppearEffect = "DaydreamPuzzleAppear";
constexpr const char* kLandEffect = "DaydreamPuzzle";

glm::vec3 RandomTurn(Random& random, int degrees) {
    return glm::vec3(random.Range(-degrees, degrees), random.Range(-degrees, degrees),
                     random.Range(-degrees, degrees));
}

void SpawnEffect(const char* tag, glm::vec3 at) {
    if (ObjectPooler* pool = SceneController::Instance().ObjectPool.Get()) pool->SpawnFromPool(tag, at);
}
}  // namespace

// A piece that was shown in place before Start runs keeps its picture; any other stays hidden
// until its flight or ShowInPlace.
void DayDreamPieceData::Start() {
    if (!isComplete) ShowRenderer(false);
}

void DayDreamPieceData::SetArt(const Sprite& piece, const Sprite& shadow, glm::vec2 pieceUnits,
                               glm::vec2 shadowUnits) {
    if (Renderer) {
        Renderer->sprite = piece;
        Renderer->size = pieceUnits;
    }
    if (Shadow) {
        Shadow->sprite = shadow;
        Shadow->size = shadowUnits;
    }
}

void DayDreamPieceData::ShowRenderer(bool show) {
    if (Renderer) Renderer->SetEnabled(show);
    if (Shadow) Shadow->SetEnabled(show);
}

void DayDreamPieceData::ShowInPlace() {
    StopAndRestore();
    isComplete = true;
    ShowRenderer(true);
}

// The tweens are killed before the transform is written, so none of them can move the piece again
// afterwards. Visibility and isComplete are left as they are; callers set those themselves.
void DayDreamPieceData::StopAndRestore() {
    GetApp().GetTweens().KillTarget(GetObject());
    Transform& transform = GetTransform();
    transform.localPosition = PlacePosition;
    transform.localRotation = glm::quat(1, 0, 0, 0);
    transform.localScale = glm::vec3(1);
    SetOrders(false);
}

void DayDreamPieceData::SetOrders(bool flying) {
    if (Renderer) Renderer->sortingOrder = flying ? kFlyingPieceOrder : kPieceOrder;
    if (Shadow) Shadow->sortingOrder = flying ? kFlyingShadowOrder : kShadowOrder;
}

void DayDreamPieceData::PlayArrival(float delay, bool last) {
    Tweens& tweens = GetApp().GetTweens();
    // Taken while the piece still lies in its place, because Rise moves it to the hover point
    // before Spin needs the way back. The piece must therefore be at rest when PlayArrival is
    // called.
    const glm::vec3 recorded = GetTransform().Position();
    // Rise grows the piece from this zero scale back to 1.
    GetTransform().localScale = glm::vec3(0);
    tweens.DelayedCall(delay + kRiseAfter, [this] { Rise(); }).SetTarget(GetObject());
    tweens.DelayedCall(delay + kSpinAfter, [this, recorded, last] { Spin(recorded, last); })
        .SetTarget(GetObject());
    tweens
        .DelayedCall(delay + kUprightAfter,
                     [this] {
                         GetApp()
                             .GetTweens()
                             .LocalRotate(Handle<Object>(&GetObject()), {0, 0, 0}, kUprightSeconds)
                             .SetEase(Ease::Linear);
                     })
        .SetTarget(GetObject());
}

void DayDreamPieceData::Rise() {
    Tweens& tweens = GetApp().GetTweens();
    Random& random = GetApp().GetRandom();
    const Handle<Object> self(&GetObject());
    tweens.LocalRotate(self, RandomTurn(random, kTiltDegrees), kTiltSeconds);
    // Local to the holder, whose origin is the middle of the puzzle, so each piece pops up there
    // whatever its own place is.
    GetTransform().localPosition = {random.Range(-kHoverStray, kHoverStray), kHoverHeight,
                                    random.Range(-kHoverStray, kHoverStray)};
    isComplete = true;
    SetOrders(true);
    ShowRenderer(true);
    // Sound and sparkle wait until the piece has grown to full size, 0.2 s after it appears.
    tweens.Scale(self, 1.0f, kGrowSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        SoundController::Instance().PlaySound(SoundType::PuzzlePiece);
        SpawnEffect(kAppearEffect, GetTransform().Position() * kAppearAt);
    });
}

void DayDreamPieceData::Spin(glm::vec3 recorded, bool last) {
    Tweens& tweens = GetApp().GetTweens();
    const Handle<Object> self(&GetObject());
    // This turn ends after 0.25 s, just when the upright call from PlayArrival takes over the
    // rotation; the move below goes on for another half second.
    tweens.LocalRotate(self, RandomTurn(GetApp().GetRandom(), kSpinDegrees), kSpinSeconds)
        .SetEase(Ease::Linear);
    tweens.Move(self, recorded, kReturnSeconds).OnComplete([this, last] { Land(last); });
}

void DayDreamPieceData::Land(bool last) {
    SetOrders(false);
    SpawnEffect(kLandEffect, GetTransform().Position());
    if (last)
        if (auto* puzzle = GetObject().GetComponentInParent<DayDreamPuzzle>()) puzzle->Complete();
    // Straight to the motor: this one ignores the vibration setting, as the landing always has.
    GetServices().GetHaptics().Play(HapticPattern::LightImpact);
}

}  // namespace nest
