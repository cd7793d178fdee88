/*
 * Turns a camera's settings and its object's transform into matrices, and converts points between
 * the world and picture pixels. `ViewProjection` combines the view with a projection shaped by the
 * viewport's pixel rectangle, and both directions of conversion rest on it. Inside, pixels count
 * from the bottom left as in GL, while callers pass and receive y pointing down, so it is flipped
 * on the way in and out.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/render_target.h"

namespace nest {

glm::ivec2 Camera::PictureSize() const {
    return target ? target->Size() : GetApp().ScreenSize();
}

glm::ivec4 Camera::PixelRect(glm::ivec2 pictureSize) const {
    const glm::vec2 size(pictureSize);
    const glm::ivec2 origin = glm::round(glm::vec2(viewport.x, viewport.y) * size);
    // At least one pixel each way, because `ViewProjection` divides by the height and `ScreenRay`
    // by both sides.
    const glm::ivec2 extent =
        glm::max(glm::ivec2(glm::round(glm::vec2(viewport.z, viewport.w) * size)), glm::ivec2(1));
    return {origin, extent};
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(placement);  // the object's scale does not stretch the view
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (projection == Projection::Perspective)
        return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    const float halfHeight = orthographicSize;
    // Height is fixed and width follows the aspect: a half height of 5 at aspect 0.5 shows 2.5
    // units to each side.
    const float halfWidth = halfHeight * aspect;
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

glm::mat4 Camera::ViewProjection() const {
    const glm::ivec4 rect = PixelRect(PictureSize());
    // Uses the rounded pixel rectangle, not the raw fractions, so the aspect matches the area
    // drawn into.
    return ProjectionMatrix(static_cast<float>(rect.z) / static_cast<float>(rect.w)) * ViewMatrix();
}

glm::vec3 Camera::Forward() const {
    return GetTransform().Rotation() * glm::vec3(0, 0, -1);
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world) const {
    const glm::ivec2 picture = PictureSize();
    const glm::vec4 rect(PixelRect(picture));
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 fromBottom = glm::vec2(rect.x, rect.y) + (ndc * 0.5f + 0.5f) * glm::vec2(rect.z, rect.w);
    // In a picture 2000 high, 1500 from the bottom becomes y = 500. The third value is measured
    // along `Forward`, not taken from the depth buffer, and is negative for points behind the
    // camera.
    return {fromBottom.x, static_cast<float>(picture.y) - fromBottom.y,
            glm::dot(world - GetTransform().Position(), Forward())};
}

void Camera::ScreenRay(glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const {
    const glm::ivec2 picture = PictureSize();
    const glm::vec4 rect(PixelRect(picture));
    const glm::vec2 fromBottom{screen.x, static_cast<float>(picture.y) - screen.y};
    const glm::vec2 ndc = (fromBottom - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.z, rect.w) * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    // Clip depths -1 and 1 are the near and far planes, so the ray starts on the near plane rather
    // than at the eye. This serves orthographic views as well, where rays run parallel.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    origin = glm::vec3(nearPoint);
    direction = glm::normalize(glm::vec3(farPoint - nearPoint));
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen, float distance) const {
    glm::vec3 origin, direction;
    ScreenRay(screen, origin, direction);
    // Walk along the ray until the point lies `distance` in front of the camera's plane.
    const glm::vec3 eye = GetTransform().Position();
    const glm::vec3 forward = Forward();
    const float along = glm::dot(direction, forward);
    const float start = glm::dot(origin - eye, forward);
    // `along` is how far forward one unit of ray goes. For distance 10, start 0.1 and along 0.9,
    // the walk is 9.9 / 0.9 = 11 units.
    return origin + direction * ((distance - start) / along);
}

}  // namespace nest
