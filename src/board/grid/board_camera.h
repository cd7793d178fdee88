#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace nest {

/// Keeps the board set's orthographic camera on the board: the board with its frame fills the band
/// between the board screen's top and bottom bars, as wide as the side margins allow, whatever the
/// window's shape.
class BoardCamera : public Component {
public:
    /// The board's size in tiles and the frame's width around it, in world units.
    int Width = 7;
    int Height = 9;
    float FrameBorder = 0.25f;

    struct Fit {
        glm::vec3 position;
        float orthographicSize;
    };
    /// Where the camera goes on a screen of `screen` pixels whose board screen keeps `topInset` and
    /// `bottomInset` canvas units clear (a notch, the banner).
    static Fit FitFor(glm::vec2 screen, int width, int height, float frameBorder, float topInset = 0,
                      float bottomInset = 0);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();
    /// The board screen's current safe-area insets (top, bottom).
    glm::vec2 Insets() const;
    glm::ivec2 fitted_{0, 0};
    glm::vec2 insets_{0, 0};
};

}  // namespace nest
