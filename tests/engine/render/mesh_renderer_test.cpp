/*
 * Renders lit meshes off-screen and judges the result by its pixels. One test draws a room corner
 * with and without shadow casters and compares the brightness of the same two floor points,
 * finding their pixels through the scene's own camera. The other renders a prop as an icon and
 * measures the opaque area inside the transparent square. Both also save their picture as a PNG in
 * the test folder.
 */
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/prop_icon.h"
#include "engine/render/prop_library.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

namespace nest {
namespace {

constexpr float kRoom = 3.4f;    // floor side, metres
constexpr float kWall = 2.5f;    // wall height
constexpr float kThick = 0.12f;  // of the floor slab and the walls
// The lamp's foot, at floor height; the shadow test measures up from here to the shade.
const glm::vec3 kLampAt{0.45f, 0.0f, 2.55f};

/// A room corner drawn off-screen on the software rasteriser. Skipped where no GL ES 3.0 context
/// can be made (the tests run with SDL_VIDEODRIVER=offscreen).
class RoomRenderTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        if (auto reason = StartDrawing(720, 820)) GTEST_SKIP() << *reason;
    }

    // The colour must be a full #rrggbb string, as the parsed result is used without a check.
    static std::shared_ptr<const Mesh> Slab(glm::vec3 size, const char* color) {
        Mesh mesh = shapes::RoundedBox(size, 0.03f, 3);
        mesh.Paint(*PropPalette::ParseHex(color));
        return std::make_shared<const Mesh>(std::move(mesh));
    }

    /// Floorboards in two shades, as one mesh.
    static std::shared_ptr<const Mesh> Planks() {
        Mesh floor;
        constexpr int kCount = 17;
        // 3.4 / 17 = 0.2 per board; each is made 0.006 narrower, which leaves a thin gap between
        // neighbours.
        const float width = kRoom / kCount;
        for (int i = 0; i < kCount; ++i) {
            Mesh plank = shapes::RoundedBox({kRoom, 0.02f, width - 0.006f}, 0.006f, 2);
            plank.Paint(
                *PropPalette::ParseHex(i % 3 == 0 ? "#e2b58a" : (i % 3 == 1 ? "#eac296" : "#dcae84")));
            // Centres the boards on the mesh's origin: the first lies at 0.1 - 1.7 = -1.6 and the
            // last at 3.3 - 1.7 = 1.6.
            floor.Append(plank, glm::translate(glm::mat4(1.0f), {0, 0, (i + 0.5f) * width - kRoom / 2}));
        }
        return std::make_shared<const Mesh>(std::move(floor));
    }

    MeshRenderer& Place(Scene& scene, std::shared_ptr<const Mesh> mesh, glm::vec3 at,
                        float turnDegrees = 0.0f, float contact = 0.0f) {
        Object& object = scene.CreateObject("mesh");
        object.GetTransform().localPosition = at;
        object.GetTransform().localRotation = glm::angleAxis(glm::radians(turnDegrees), glm::vec3(0, 1, 0));
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.contactShadow = contact;
        // Remembered so that the test can switch off shadow casting for the whole room at once.
        renderers_.push_back(&renderer);
        return renderer;
    }

    void BuildRoom(Scene& scene) {
        // The floor, one wall and the lamp whose shadow the test looks for; the gallery shows a whole room.
        PropLibrary library(NEST_SOURCE_DATA_DIR "/props");
        // Centres the slab so that it also runs under the wall: 1.7 - 0.06 = 1.64, and with a side
        // of 3.52 it spans -0.12 to 3.4.
        const float mid = kRoom / 2 - kThick / 2;
        Place(scene, Slab({kRoom + kThick, 0.14f, kRoom + kThick}, "#d9a878"), {mid, -0.09f, mid});
        // The boards are 0.02 thick, so their top is at y 0 and their underside meets the slab's
        // top at -0.09 + 0.07 = -0.02.
        Place(scene, Planks(), {kRoom / 2, -0.01f, kRoom / 2});
        Place(scene, Slab({kThick, kWall, kRoom + kThick}, "#f7e2cf"), {-kThick / 2, kWall / 2, mid});
        Place(scene, std::make_shared<const Mesh>(library.BuildProp("floor_lamp", PropPalette())), kLampAt,
              20, 0.5f);

        Object& sun = scene.CreateObject("sun");
        light_ = &sun.AddComponent<Light>();
        light_->SetShadowDistance(3.2f);

        Object& eye = scene.CreateObject("camera");
        camera_ = &eye.AddComponent<Camera>();
        camera_->projection = Camera::Projection::Perspective;
        camera_->fieldOfView = 30.0f;
        camera_->farPlane = 50.0f;
        camera_->backgroundColor = {0.97f, 0.88f, 0.8f, 1.0f};
        const glm::vec3 target(1.5f, 0.65f, 1.5f);
        // The camera stands 9.6 units from the target along a diagonal, well within the far plane
        // of 50.
        const glm::vec3 from = target + glm::normalize(glm::vec3(1.0f, 0.95f, 1.0f)) * 9.6f;
        eye.GetTransform().localPosition = from;
        eye.GetTransform().localRotation = glm::quatLookAt(glm::normalize(target - from), glm::vec3(0, 1, 0));
    }

    // The frame has to run first, or the pixels would not show changes made since the last one.
    Bitmap Render() {
        Frames(1);
        return GetApp().GetRenderer()->ReadPixels();
    }

    /// The picture pixel where a point of the world is seen.
    glm::ivec2 PixelOf(glm::vec3 world) const {
        const glm::vec3 screen = camera_->WorldToScreen(world);
        return {static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y))};
    }

    // Mean of the three colour channels, from 0 to 255; the sum is taken as int, so it does not
    // overflow a byte.
    static float Brightness(const Bitmap& image, glm::ivec2 at) {
        const glm::u8vec4 c = image.At(at.x, at.y);
        return (c.r + c.g + c.b) / 3.0f;
    }

    std::vector<MeshRenderer*> renderers_;
    Light* light_ = nullptr;
    Camera* camera_ = nullptr;
};

TEST_F(RoomRenderTest, RoomCornerCastsSoftShadowsWithoutAcne) {
    LoadScene(1, [this](Scene& scene) { BuildRoom(scene); });
    const Bitmap lit = Render();
    ASSERT_FALSE(lit.Empty());
    const auto png = std::filesystem::path(::testing::TempDir()) / "room_corner.png";
    EXPECT_TRUE(lit.SavePng(png));
    std::cout << "room corner drawn to " << png.string() << "\n";

    // Where the lamp's shade throws its shadow on the floor, and a bare stretch of floor by the wall.
    const glm::vec3 sun = glm::normalize(light_->lighting.sunDirection);
    const glm::vec3 shade = kLampAt + glm::vec3(0, 1.36f, 0);
    // Follows the sunlight from the shade down to y 0. With a sun.y of -0.8, for example, the
    // distance is 1.36 / 0.8 = 1.7. The light must point downwards for this to work.
    const glm::vec3 shadowed = shade + sun * (-shade.y / sun.y);
    const glm::vec3 bare(3.15f, 0.0f, 0.9f);

    // The second picture differs only in the cast shadows; the lamp's contact shadow setting stays
    // as it was.
    for (MeshRenderer* renderer : renderers_) renderer->castShadows = false;
    const Bitmap unshadowed = Render();
    EXPECT_LT(Brightness(lit, PixelOf(shadowed)), 0.8f * Brightness(unshadowed, PixelOf(shadowed)));
    // Nothing should shade this spot, so a difference above 2 levels would mean that the floor
    // shadows itself.
    EXPECT_NEAR(Brightness(lit, PixelOf(bare)), Brightness(unshadowed, PixelOf(bare)), 2.0f);
    // Lit, not burnt out: the bare floor keeps its colour.
    EXPECT_GT(Brightness(lit, PixelOf(bare)), 150.0f);
    EXPECT_LT(Brightness(lit, PixelOf(bare)), 250.0f);
}

TEST_F(RoomRenderTest, PropIconFillsATransparentSquare) {
    PropLibrary library(NEST_SOURCE_DATA_DIR "/props");
    const Mesh cot = library.BuildProp("cot", PropPalette());
    const Bitmap icon = PropIcon::Render(GetApp(), cot, 192);
    ASSERT_EQ(icon.width, 192);
    ASSERT_EQ(icon.height, 192);
    EXPECT_TRUE(icon.SavePng(std::filesystem::path(::testing::TempDir()) / "cot_icon.png"));
    // Starts inside out, so the first opaque pixel sets both corners. If none is found, the extent
    // is -1 - 192 + 1 = -192 and the size check below fails.
    glm::ivec2 lo(icon.width), hi(-1);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            if (icon.At(x, y).a > 128) lo = glm::min(lo, {x, y}), hi = glm::max(hi, {x, y});
    EXPECT_EQ(icon.At(0, 0).a, 0);
    EXPECT_EQ(icon.At(191, 191).a, 0);
    // Framed with a small margin on its longer side, centred on the other.
    const glm::ivec2 extent = hi - lo + 1;
    // Out of 192 pixels, 160 to 180 leave a margin of 6 to 16 on each side when centred.
    EXPECT_GE(std::max(extent.x, extent.y), 160);
    EXPECT_LE(std::max(extent.x, extent.y), 180);
    EXPECT_NEAR((lo.x + hi.x) / 2.0f, 96.0f, 6.0f);
    EXPECT_NEAR((lo.y + hi.y) / 2.0f, 96.0f, 6.0f);
    // Lit in colour, not a silhouette.
    const glm::u8vec4 middle = icon.At((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
    EXPECT_GT(middle.r + middle.g + middle.b, 150);
}

}  // namespace
}  // namespace nest
