/*
 * Turns the screen's shape and the safe-area insets into an orthographic size and a position.
 * FitFor is a pure calculation, Apply feeds it the current values and writes the result to the
 * camera on the same object. Apply also remembers the screen size and insets it used, and
 * LateUpdate refits only when one of these differs. A change of Width, Height or FrameBorder alone
 * triggers no new fit.
 */
#include "board/grid/board_camera.h"

#include <algorithm>

#include "board/board_screen/board_screen_metrics.h"
#include "board/board_screen/ui_view_board.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "foundation/framework/ui_safe_area_rect.h"

namespace nest {

namespace {
/// The canvas is this many units wide; its height follows the screen's shape.
constexpr float kCanvasWidth = 1080;
constexpr float kCameraDistance = 10;
}  // namespace

BoardCamera::Fit BoardCamera::FitFor(glm::vec2 screen, int width, int height, float frameBorder,
                                     float topInset, float bottomInset) {
    namespace metrics = board_screen;
    // A 1080 × 1920 screen gives 1920 canvas units. The lower limit of 1 avoids dividing by a zero
    // width.
    const float canvasHeight = kCanvasWidth * screen.y / std::max(1.0f, screen.x);
    const float top = metrics::kTopBand + topInset;
    const float bottom = metrics::kBottomBand + bottomInset;
    const float bandHeight = std::max(1.0f, canvasHeight - top - bottom);
    const float boardWidth = static_cast<float>(width) + 2 * frameBorder;
    const float boardHeight = static_cast<float>(height) + 2 * frameBorder;
    // Canvas units per world unit.
    const float scale =
        std::min((kCanvasWidth - 2 * metrics::kSideMargin) / boardWidth, bandHeight / boardHeight);
    const float bandCentre = bottom + bandHeight / 2;  // from the bottom
    const float boardCentreX = (static_cast<float>(width) - 1) / 2;
    const float boardCentreY = (static_cast<float>(height) - 1) / 2;
    Fit fit;
    // Orthographic size is half the visible height: 1920 canvas units at scale 100 give 9.6.
    fit.orthographicSize = canvasHeight / (2 * scale);
    // A band centre above the canvas middle moves the camera down, which shows the board higher:
    // 40 units at scale 100 are 0.4.
    fit.position = {boardCentreX, boardCentreY - (bandCentre - canvasHeight / 2) / scale, kCameraDistance};
    return fit;
}

void BoardCamera::Awake() {
    Apply();
}

void BoardCamera::LateUpdate() {
    if (GetApp().ScreenSize() != fitted_ || Insets() != insets_) Apply();
}

glm::vec2 BoardCamera::Insets() const {
    const UIViewBoard* screen = UIViewBoard::Instance();
    if (!screen || !screen->SafeArea) return {0, 0};
    return {screen->SafeArea->TopInset(), screen->SafeArea->BottomInset()};
}

void BoardCamera::Apply() {
    fitted_ = GetApp().ScreenSize();
    insets_ = Insets();
    auto* camera = GetComponent<Camera>();
    if (!camera) return;
    const Fit fit = FitFor(glm::vec2(fitted_), Width, Height, FrameBorder, insets_.x, insets_.y);
    camera->projection = Camera::Projection::Orthographic;
    camera->orthographicSize = fit.orthographicSize;
    camera->nearPlane = 0.1f;
    camera->farPlane = 2 * kCameraDistance;
    GetTransform().SetPosition(fit.position);
    GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace nest
