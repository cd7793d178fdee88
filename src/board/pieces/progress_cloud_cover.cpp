/*
 * Keeps a cloud over a group of board tiles until the player is old enough, then lets a tap clear
 * it. On start it either hides a cloud that has already been opened or listens for level-ups. Once
 * the age is reached, LevelUpCheck enables the collider and starts the endless prompt tweens; the
 * tap leads to UnlockCloud, which stops them, changes the pieces' lock state and fades the cloud
 * out.
 */
#include "board/pieces/progress_cloud_cover.h"

#include "board/grid/board.h"
#include "board/pieces/board_piece.h"
#include "economy/levels/level_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/sound_controller.h"

namespace nest {

int ProgressCloudCover::Age() {
    return LevelController::GetAge();
}

void ProgressCloudCover::Start() {
    // Comes first because it may deactivate the object, and a cloud that is already open must not
    // subscribe to level-ups.
    CheckIfUnlocked();
    if (GetObject().ActiveSelf())
        LevelController::Instance().OnLevelUp.Add(*this, [this] { LevelUpCheck(); });
}

void ProgressCloudCover::CheckIfUnlocked() {
    if (Age() < AgeToUnlock) return;
    BoardPiece* first = PiecesToUnlock.empty()
                            ? nullptr
                            : Board::Instance().PieceAt(PiecesToUnlock.front().x, PiecesToUnlock.front().y);
    // The first listed tile speaks for the whole group: an empty list, an empty tile or another
    // lock state all count as opened.
    if (!first || first->LockState != LockState::Progress) {
        // Opened in an earlier session.
        if (Collider) Collider->SetEnabled(false);
        GetObject().SetActive(false);
        return;
    }
    LevelUpCheck();
}

void ProgressCloudCover::LevelUpCheck() {
    // Later level-ups arrive here too; without `shaking_` each would start another set of endless
    // tweens.
    if (Age() < AgeToUnlock || shaking_) return;
    shaking_ = true;
    if (Collider) Collider->SetEnabled(true);
    Tweens& tweens = App::Current().GetTweens();
    if (AgeUnlockText && AgeUnlockText->Parent()) {
        Object& label = *AgeUnlockText->Parent();
        // Starting at +15 degrees makes the yoyo to -15 swing evenly about upright.
        label.GetTransform().SetLocalEulerZ(15.0f);
        ShakeTween = tweens.LocalRotate(label, {0, 0, -15.0f}, 0.35f)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1, LoopType::Yoyo);
    }
    if (TapText) {
        TapText->SetActive(true);
        TapTextTween = tweens.Scale(*TapText, 2.0f, 0.15f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }
    BounceTween = tweens.Scale(GetObject(), 0.65f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void ProgressCloudCover::OnPointerDown(PointerEventData& /*data*/) {
    UnlockCloud();
}

void ProgressCloudCover::UnlockCloud() {
    if (Age() < AgeToUnlock) return;
    if (Collider) Collider->SetEnabled(false);
    // These loops never end by themselves, and the bounce drives the same scale as the closing
    // tween below.
    ShakeTween.Kill();
    TapTextTween.Kill();
    BounceTween.Kill();
    if (TapText) TapText->SetActive(false);
    if (AgeUnlockText && AgeUnlockText->Parent()) AgeUnlockText->Parent()->SetActive(false);
    Board& board = Board::Instance();
    for (const Vector2Int& tile : PiecesToUnlock)
        if (BoardPiece* piece = board.PieceAt(tile.x, tile.y)) piece->UnlockPiece(LockState::Web);
    LevelController::Instance().OnLevelUp.RemoveOwner(*this);
    Tweens& tweens = App::Current().GetTweens();
    tweens.Scale(GetObject(), 1.5f, 1.5f).OnComplete([this] { GetObject().SetActive(false); });
    if (Renderer) {
        // The fade's callbacks test their own handle, as the renderer may go before the fade ends.
        // The fade takes 1 second and the scaling 1.5, so the cloud is invisible before it is
        // deactivated.
        Handle<SpriteRenderer> renderer = Renderer;
        tweens
            .To<float>([renderer] { return renderer ? renderer->color.a : 0.0f; },
                       [renderer](float a) {
                           if (renderer) renderer->color.a = a;
                       },
                       0.0f, 1.0f)
            .SetTarget(*Renderer);
    }
    SoundController::Instance().PlaySound(SoundType::CloudSectionUnlocked);
}

}  // namespace nest
