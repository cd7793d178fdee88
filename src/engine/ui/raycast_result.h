#pragma once

#include <glm/glm.hpp>

namespace nest {

class Camera;
class Canvas;
class Collider;
class Graphic;
class Object;

/// One thing under a screen point: a UI graphic, or a world collider seen through a camera.
/// The pointers are valid during the step that made it.
struct RaycastResult {
    Object* object = nullptr;
    Graphic* graphic = nullptr;    // UI hits
    Canvas* canvas = nullptr;      // the layer of a UI hit
    Collider* collider = nullptr;  // world hits
    Camera* camera = nullptr;
    glm::vec3 worldPoint{0, 0, 0};
    float distance = 0;              // along the camera's ray
    glm::vec2 screenPosition{0, 0};  // pixels, y down

    bool Valid() const { return object != nullptr; }
    bool IsUi() const { return graphic != nullptr; }
};

}  // namespace nest
