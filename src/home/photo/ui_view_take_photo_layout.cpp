/*
 * Builds the photo screen's object tree and wires its two controllers together. Two perspective
 * cameras are made by the same helper: the capture camera carries `TakePhoto`, and the live one is
 * handed to `UIViewTakePhoto`. The card's picture is an `Image` that `TakePhoto` holds, while the
 * view holds the card around it, so the view can move the card without knowing the picture.
 */
#include "home/photo/ui_view_take_photo_layout.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/photo/age_up_camera_position.h"
#include "home/photo/take_photo.h"
#include "home/photo/ui_view_take_photo.h"

namespace nest {

namespace {

/// Over the age-up pop-up, which shrinks away behind it.
constexpr int kSortOrder = 70;
constexpr glm::vec2 kCardSize{660, 760};
constexpr float kCardMargin = 40;
constexpr float kCardRadius = 24;
constexpr float kCardLine = 6;
// The margin comes off both sides: 660 - 2 * 40 gives a square of 580.
constexpr float kPictureSide = kCardSize.x - 2 * kCardMargin;
/// The card sits a little above the middle, where the eye goes.
constexpr float kCardY = 120;

Camera& AddPhotoCamera(Scene& scene, const char* name) {
    Object& object = scene.CreateObject(name);
    // Switched off before the components go on, so they join an object that is already inactive.
    object.SetActive(false);
    auto& camera = object.AddComponent<Camera>();
    camera.projection = Camera::Projection::Perspective;
    object.AddComponent<AgeUpCameraPosition>();
    return camera;
}

}  // namespace

TakePhoto& BuildUIViewTakePhoto(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    Scene& scene = uiRoot.GetScene();
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewTakePhoto", kSortOrder);

    // The capture camera stays inactive: it is only ever drawn once, on demand, into the photo.
    Camera& capture = AddPhotoCamera(scene, "PhotoCamera");
    auto& takePhoto = capture.GetObject().AddComponent<TakePhoto>();
    takePhoto.cam = capture;
    Camera& live = AddPhotoCamera(scene, "PhotoLiveCamera");

    RectTransform& card = AddUiChild(canvas, "PhotoCard", kCardSize);
    card.anchoredPosition = {0, kCardY};
    AddRaisedShape(card, Lift::Panel, theme.colors.white, kCardRadius, kCardLine, theme.colors.creamLine);
    RectTransform& picture = AddUiChild(card, "PhotoPicture", {kPictureSide, kPictureSide});
    picture.anchorMin = picture.anchorMax = {0.5f, 1};
    // Anchored to the card's top edge, so the centre lies at -40 - 290 = -330. The picture ends
    // 620 below the top of the 760 card, which leaves a 140 strip under it, wider than the 40 at
    // the sides.
    picture.anchoredPosition = {0, -kCardMargin - kPictureSide * 0.5f};
    auto& image = picture.GetObject().AddComponent<Image>();
    image.color = theme.colors.creamShade;
    image.preserveAspect = true;
    takePhoto.PhotoPicture = image;

    RectTransform& flashRect = AddStretchedChild(canvas, "Flash");
    auto& flashImage = flashRect.GetObject().AddComponent<Image>();
    flashImage.color = theme.colors.white;
    // The flash is stretched over the whole canvas, so as a raycast target it would take the taps
    // meant for what lies under it.
    flashImage.raycastTarget = false;
    auto& flash = flashRect.GetObject().AddComponent<CanvasGroup>();

    auto& view = canvas.GetObject().AddComponent<UIViewTakePhoto>();
    view.photo = card.GetObject();
    view.flash = flash;
    // The view gets the live camera, not the capture one. `album` stays unset here, because the
    // view looks that button up itself.
    view.cam = live;
    return takePhoto;
}

}  // namespace nest
