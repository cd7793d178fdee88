/*
 * Recomputes the orthographic size at start and again in an update where the screen size differs
 * from the one last fitted.
 */
#include "foundation/presentation/camera_scaler.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/render/camera.h"

namespace nest {

float CameraScaler::FitSize(float w_amount, float h_amount, float width, float height) {
    // In the first term the screen factors cancel, leaving `h_amount / 2`. A 10 x 10 area on a
    // 1080 x 1920 screen gives max(5, 8.89) = 8.89, so the width decides.
    return std::max(h_amount * width / height * 0.5f * height / width, w_amount * height / width * 0.5f);
}

void CameraScaler::Start() {
    cam = Handle<Camera>(GetComponent<Camera>());
    Fit();
}

void CameraScaler::Update() {
    const glm::ivec2 screen = GetApp().ScreenSize();
    if (screen.x != current_w || screen.y != current_h) Fit();
}

void CameraScaler::Fit() {
    const glm::ivec2 screen = GetApp().ScreenSize();
    current_w = screen.x;
    current_h = screen.y;
    if (cam && screen.x > 0 && screen.y > 0)
        cam->orthographicSize =
            FitSize(w_amount, h_amount, static_cast<float>(screen.x), static_cast<float>(screen.y));
}

}  // namespace nest
