#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Camera;

/// Keeps the home camera's horizontal view on screens narrower than the one it was framed for.
class PerfectFOV : public Component {
public:
    float targetAspectRatio = 9.0f / 19.5f;
    float targetVerticalFieldOfView = 40.0f;
    float targetHorizontalFieldOfView = 0.0f;

    void UpdateFOV();
    static float VerticalFOVtoHorizontalFOV(float v, float aspect);
    static float HorizontalFOVtoVerticalFOV(float h, float aspect);

protected:
    void Awake() override;
    void Start() override;

private:
    Handle<Camera> camera_;
};

}  // namespace nest
