/*
 * Sets the camera's vertical field of view from the screen's aspect ratio, at Start and whenever
 * UpdateFOV is called.
 */
#include "foundation/presentation/perfect_fov.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/app.h"
#include "engine/render/camera.h"

namespace nest {

float PerfectFOV::VerticalFOVtoHorizontalFOV(float v, float aspect) {
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(v) / 2.0f) * aspect));
}

float PerfectFOV::HorizontalFOVtoVerticalFOV(float h, float aspect) {
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(h) / 2.0f) / aspect));
}

void PerfectFOV::Awake() {
    camera_ = Handle<Camera>(GetComponent<Camera>());
}

void PerfectFOV::Start() {
    UpdateFOV();
}

void PerfectFOV::UpdateFOV() {
    const glm::vec2 screen = GetApp().ScreenSize();
    const float aspect = screen.x / screen.y;
    if (!camera_) return;
    // A narrower screen gets a taller view so that the width stays: 40 degrees at 9:19.5 is about
    // 19.1 across, which at aspect 0.4 needs about 45.6 vertically. Wider screens keep the
    // vertical angle.
    if (aspect < targetAspectRatio) {
        targetHorizontalFieldOfView =
            VerticalFOVtoHorizontalFOV(targetVerticalFieldOfView, targetAspectRatio);
        camera_->fieldOfView = HorizontalFOVtoVerticalFOV(targetHorizontalFieldOfView, aspect);
    } else {
        camera_->fieldOfView = targetVerticalFieldOfView;
    }
}

}  // namespace nest
