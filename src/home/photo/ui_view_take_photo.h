#pragma once

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Camera;
class CanvasGroup;
class Object;

/// The short screen after the age-up photo: the live view drifts at the photo pose, a flash goes
/// off, and the photo card flies into the home screen's album button.
class UIViewTakePhoto : public UIView<UIViewTakePhoto> {
public:
    static constexpr float kBeforeFlash = 1.5f;
    static constexpr float kAfterFlash = 0.15f;
    static constexpr float kFlyDelay = 0.35f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kFlownScale = 0.05f;
    static constexpr float kAfterFly = 1.25f;
    static constexpr float kBeforeClose = 0.25f;
    /// The card's tilt, degrees either way about the view axis.
    static constexpr float kMaxTilt = 10.0f;
    /// The flash fades out over this long.
    static constexpr float kFlashSeconds = 0.45f;

    /// The white flash over the screen.
    Handle<CanvasGroup> flash;
    /// The photo card, with `TakePhoto.PhotoPicture` on it.
    Handle<Object> photo;
    /// The live view, carrying an `AgeUpCameraPosition`; active only while the photo is taken.
    Handle<Camera> cam;
    /// The album icon: the home screen's album button.
    Handle<Object> album;
    glm::vec3 photoStartPos{0.0f};

    void Init(UIController& uiController) override;

    /// The album icon pops in for the first time.
    void PlayAlbumFirst();
    /// The album icon bounces as a photo lands in it.
    void PlayAlbumBounce(float delay);

protected:
    void Start() override;
    void OnOpen() override;
    void OnClose() override;

private:
    static Routine<> PhotoRoutine(Handle<UIViewTakePhoto> self);
    /// Finds the album button once the home screen has one.
    Object* Album();
    void FlashAnimation();
};

}  // namespace nest
