/*
 * Checks how the camera maps world points to screen pixels and back. The orthographic test
 * compares the mapping with numbers worked out by hand. The perspective test sends points to the
 * screen and requires both the inverse mapping and the pixel's ray to lead back to them.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "app_test.h"
#include "engine/core/object.h"

namespace nest {
namespace {

class CameraTest : public testing::AppTest {
protected:
    Camera& AddCamera() {
        // Filled in by the callback, which LoadScene must run before it returns; the camera
        // belongs to the loaded scene.
        Camera* camera = nullptr;
        LoadScene(1, [&](Scene& scene) { camera = &scene.CreateObject("Camera").AddComponent<Camera>(); });
        return *camera;
    }
};

TEST_F(CameraTest, OrthographicMapsTheWorldOntoTheScreen) {
    Camera& camera = AddCamera();
    camera.GetTransform().localPosition = {1, 2, 10};
    camera.orthographicSize = 5;  // 1170 pixels show 10 units
    const glm::vec3 middle = camera.WorldToScreen({1, 2, 0});
    EXPECT_NEAR(middle.x, 270, 1e-3);
    EXPECT_NEAR(middle.y, 585, 1e-3);
    EXPECT_NEAR(middle.z, 10, 1e-4);
    const glm::vec3 up = camera.WorldToScreen({1, 7, 0});
    EXPECT_NEAR(up.y, 0, 1e-3);  // screen y points down
    // 1170 / 10 = 117 pixels per unit, so x is 1 + 1 = 2; depth 10 from a camera at z 10 lands on
    // z 0.
    const glm::vec3 back = camera.ScreenToWorld({270 + 117, 585}, 10);
    EXPECT_NEAR(back.x, 2, 1e-4);
    EXPECT_NEAR(back.z, 0, 1e-4);
}

TEST_F(CameraTest, PerspectiveRaysMeetWhatTheyShow) {
    Camera& camera = AddCamera();
    camera.projection = Camera::Projection::Perspective;
    camera.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    camera.GetTransform().localPosition = {3, 4, 5};
    camera.GetTransform().localRotation = glm::quat(glm::vec3(-0.6f, 0.4f, 0.1f));
    EXPECT_EQ(camera.PixelRect({540, 1170}), glm::ivec4(270, 585, 270, 585));
    for (const glm::vec3 point : {glm::vec3(2, 1, 0), glm::vec3(4, 0, -1), glm::vec3(3, 2, 1)}) {
        const glm::vec3 screen = camera.WorldToScreen(point);
        // screen.z carries the depth, without which a pixel fixes only a ray.
        const glm::vec3 again = camera.ScreenToWorld(glm::vec2(screen), screen.z);
        EXPECT_NEAR(glm::distance(again, point), 0.0f, 1e-3f);
        glm::vec3 origin, direction;
        camera.ScreenRay(glm::vec2(screen), origin, direction);
        const glm::vec3 toPoint = glm::normalize(point - origin);
        EXPECT_NEAR(glm::dot(toPoint, direction), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace nest
