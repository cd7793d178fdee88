#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Camera;

/// Fits an orthographic camera so that a world area of `w_amount` x `h_amount` stays in view.
class CameraScaler : public Component {
public:
    float w_amount = 10.0f;
    float h_amount = 10.0f;

    /// The orthographic size that keeps the area in view on a screen of `width` x `height` pixels.
    static float FitSize(float w_amount, float h_amount, float width, float height);

protected:
    void Start() override;
    void Update() override;

private:
    void Fit();
    int current_w = 0;
    int current_h = 0;
    Handle<Camera> cam;
};

}  // namespace nest
