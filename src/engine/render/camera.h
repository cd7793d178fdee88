#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace nest {

class RenderTarget;

/// A view of the world drawn each frame: orthographic or perspective, looking down its object's
/// local -Z with +Y up. Cameras draw in ascending `depth`, into the frame or into `target`.
class Camera : public Component {
public:
    enum class Projection { Orthographic, Perspective };

    Projection projection = Projection::Orthographic;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// The vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearPlane = 0.1f;
    float farPlane = 100.0f;

    bool clearColor = true;  // false: draws over what earlier cameras left
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool clearDepth = true;
    float depth = 0.0f;
    /// The part of the picture drawn into, in fractions (x, y from the bottom left, width, height).
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// Bit `layer` set: objects on that layer are drawn.
    unsigned cullingMask = ~0u;
    /// Null: the frame.
    std::shared_ptr<RenderTarget> target;

    /// Pixels of the picture drawn into (the target's, or the screen's).
    glm::ivec2 PictureSize() const;
    /// The viewport in pixels of a picture of `pictureSize` (x, y from the bottom left, width, height).
    glm::ivec4 PixelRect(glm::ivec2 pictureSize) const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection() const;
    glm::vec3 Forward() const;

    /// A world point in picture pixels (y down) and its distance in front of the camera.
    glm::vec3 WorldToScreen(glm::vec3 world) const;
    /// The world point seen at `screen` pixels (y down), `distance` in front of the camera.
    glm::vec3 ScreenToWorld(glm::vec2 screen, float distance) const;
    /// The ray through `screen` pixels (y down): where it starts and its unit direction.
    void ScreenRay(glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const;
};

}  // namespace nest
