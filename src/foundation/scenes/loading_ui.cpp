/*
 * Runs the screen transitions as routines: Show shrinks and regrows the icon, LeaveScene fades an
 * image in and EnterScene fades it out. LateUpdate copies the icon's centre and size to the mask,
 * so its round hole follows the icon while the canvas is enabled.
 */
#include "foundation/scenes/loading_ui.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace nest {

namespace {
void FadeImage(Image& image, float from, float to, float seconds) {
    Handle<Image> target(image);
    // Set before activation, so the image does not appear with the alpha left by an earlier fade.
    image.color.a = from;
    image.GetObject().SetActive(true);
    App::Current()
        .GetTweens()
        .To<float>([target] { return target->color.a; }, [target](float a) { target->color.a = a; }, to,
                   seconds)
        .SetTarget(image);
}
}  // namespace

Routine<> LoadingUI::Show() {
    Tweens& tweens = GetApp().GetTweens();
    Canvas->SetEnabled(true);
    tweens.KillTarget(*Icon);
    tweens.Size(Icon, glm::vec2(kClosedSize), kCloseSeconds);
    co_await Seconds(kReopenAtSeconds);
    // Stops the closing tween if it still runs, so that it does not fight the reopening one.
    tweens.KillTarget(*Icon);
    // The routine ends while the icon is still growing, so the callback holds its own handle
    // instead of using this object.
    Handle<nest::Canvas> canvas = Canvas;
    tweens.Size(Icon, glm::vec2(kOpenSize), kCloseSeconds).OnComplete([canvas] {
        if (canvas) canvas->SetEnabled(false);
    });
}

Routine<> LoadingUI::LeaveScene() {
    if (SceneChange) {
        Canvas->SetEnabled(true);
        FadeImage(*SceneChange, 0.0f, 1.0f, kFadeSeconds);
    }
    co_await Seconds(kSceneSeconds);
}

Routine<> LoadingUI::EnterScene() {
    if (SceneChange) {
        Canvas->SetEnabled(true);
        FadeImage(*SceneChange, 1.0f, 0.0f, kSceneSeconds);
    }
    // Waits even without an image, so the timing stays the same.
    co_await Seconds(kSceneSeconds);
    if (SceneChange) {
        SceneChange->GetObject().SetActive(false);
        Canvas->SetEnabled(false);
    }
}

void LoadingUI::LateUpdate() {
    if (!Mask || !Icon || !Canvas || !Canvas->Enabled()) return;
    Mask->shape = HoleMask::Shape::Circle;
    Mask->holeCenter = Icon->CanvasCenter();
    Mask->holeSize = Icon->Size();
}

}  // namespace nest
