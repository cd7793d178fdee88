/*
 * Plays the photo moment as a timed sequence and then closes itself. OnOpen starts PhotoRoutine,
 * which turns on the capture camera, flashes, shows the photo card, flies it to the album icon and
 * calls Close. OnClose undoes what the sequence changed on the card, flash and camera, so the
 * screen can also be closed halfway and opened again. The album icon belongs to the home screen
 * and is looked up when first needed.
 */
#include "home/photo/ui_view_take_photo.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/data/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "home/photo/age_up_camera_position.h"

namespace nest {

namespace {

constexpr float kAlbumPopSeconds = 0.4f;
constexpr float kBounceSeconds = 0.35f;
// Punches width and height by a quarter and leaves depth alone.
constexpr glm::vec3 kBouncePunch{0.25f, 0.25f, 0.0f};

int RoomIndex() {
    return PersistentData::Data().CurrentTaskListId;
}

}  // namespace

void UIViewTakePhoto::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (cam) cam->GetObject().SetActive(false);
    if (photo) photo->SetActive(false);
    if (flash) flash->GetObject().SetActive(false);
}

Object* UIViewTakePhoto::Album() {
    // Looked up again for as long as the handle is empty, so a call made before the home screen
    // exists does no harm.
    if (!album)
        if (UIViewHome* home = UIViewHome::Instance(); home && home->AlbumButton)
            album = Handle<Object>(&home->AlbumButton->GetObject());
    return album.Get();
}

void UIViewTakePhoto::Start() {
    // Remembered once, before any flight moves the card; each opening puts the card back here.
    if (photo) photoStartPos = photo->GetTransform().Position();
    // In room 0 the icon's scale is left alone, as PlayAlbumFirst brings it in from zero.
    if (RoomIndex() > 0)
        if (Object* icon = Album()) icon->GetTransform().localScale = glm::vec3(1);
}

void UIViewTakePhoto::OnOpen() {
    UIView::OnOpen();
    StartRoutine(PhotoRoutine(Handle<UIViewTakePhoto>(this)));
    // The flight begins only after two waits in the routine, so resetting the card here is early
    // enough.
    if (photo) photo->GetTransform().SetPosition(photoStartPos);
}

void UIViewTakePhoto::OnClose() {
    UIView::OnClose();
    Tweens& tweens = App::Current().GetTweens();
    if (photo) {
        // Rewind first, then kill: once killed, the tweens could not return the card to its
        // starting values.
        tweens.RewindTarget(*photo);
        tweens.KillTarget(*photo);
        photo->GetTransform().localScale = glm::vec3(1);
        photo->SetActive(false);
    }
    if (flash) {
        tweens.RewindTarget(*flash);
        tweens.KillTarget(*flash);
        flash->alpha = 1;
        flash->GetObject().SetActive(false);
    }
    if (cam) cam->GetObject().SetActive(false);
}

void UIViewTakePhoto::FlashAnimation() {
    if (!flash) return;
    CanvasGroup& group = *flash;
    group.alpha = 1;
    // The tween may outlive the group, so its callbacks go through a handle and check it each
    // time.
    Handle<CanvasGroup> handle(&group);
    App::Current()
        .GetTweens()
        .To<float>([handle] { return handle ? handle->alpha : 0.0f; },
                   [handle](float a) {
                       if (handle) handle->alpha = a;
                   },
                   0.0f, kFlashSeconds)
        .SetTarget(group);
}

void UIViewTakePhoto::PlayAlbumFirst() {
    Object* icon = Album();
    if (!icon) return;
    icon->SetActive(true);
    // Flat in x and y but with depth kept at 1; the OutBack ease then overshoots full size
    // slightly before settling.
    icon->GetTransform().localScale = glm::vec3(0, 0, 1);
    App::Current()
        .GetTweens()
        .Scale(Handle<Object>(icon), glm::vec3(1), kAlbumPopSeconds)
        .SetEase(Ease::OutBack);
}

void UIViewTakePhoto::PlayAlbumBounce(float delay) {
    Object* icon = Album();
    if (!icon) return;
    App::Current().GetTweens().PunchScale(Handle<Object>(icon), kBouncePunch, kBounceSeconds).SetDelay(delay);
}

// Takes a handle rather than using `this`, because the view may be destroyed during a wait; each
// wait is therefore followed by a check that ends the routine.
Routine<> UIViewTakePhoto::PhotoRoutine(Handle<UIViewTakePhoto> self) {
    App& app = App::Current();
    if (self->cam) {
        if (auto* pose = self->cam->GetComponent<AgeUpCameraPosition>()) pose->MatchHomeCamera();
        self->cam->GetObject().SetActive(true);  // takes the pose of the room and drifts
    }
    if (self->photo) {
        // A random lean to either side, up to kMaxTilt, so photos do not all lie alike.
        const float tilt = app.GetRandom().Range(-kMaxTilt, kMaxTilt);
        self->photo->GetTransform().SetLocalEulerZ(tilt);
    }
    co_await Seconds(kBeforeFlash);
    if (!self) co_return;

    if (self->flash) self->flash->GetObject().SetActive(true);
    if (self->photo) self->photo->SetActive(true);
    self->FlashAnimation();
    SoundController::Instance().PlaySound(SoundType::PhotoTaken);
    co_await Seconds(kAfterFlash);
    if (!self) co_return;

    // The live camera is needed only until the flash has passed; the card covers the rest of the
    // sequence.
    if (self->cam) self->cam->GetObject().SetActive(false);
    if (self->photo) {
        Handle<Object> card = self->photo;
        Tweens& tweens = app.GetTweens();
        const Object* icon = self->Album();
        // Without an album icon the card shrinks at its starting place instead of flying.
        const glm::vec3 target = icon ? icon->GetTransform().Position() : self->photoStartPos;
        // Move and scale share one delay and duration, so the card reaches its smallest size just
        // as it arrives.
        tweens.Move(card, target, kFlySeconds).SetDelay(kFlyDelay).SetEase(Ease::InBack);
        tweens.Scale(card, glm::vec3(kFlownScale, kFlownScale, 1), kFlySeconds)
            .SetDelay(kFlyDelay)
            .SetEase(Ease::InSine);
    }
    if (RoomIndex() == 0) self->PlayAlbumFirst();
    // Delayed by the flight's wait plus its length, so the icon bounces when the card lands.
    self->PlayAlbumBounce(kFlyDelay + kFlySeconds);
    co_await Seconds(kAfterFly);
    if (!self) co_return;

    SoundController::Instance().PlaySound(SoundType::GoToMeta);
    co_await Seconds(kBeforeClose);
    if (!self) co_return;
    // Closing runs OnClose, which resets the card, flash and camera for the next opening.
    Close();
}

}  // namespace nest
