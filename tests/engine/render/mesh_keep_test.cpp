// The 3-D pass keeps the shadow map and the picture of the meshes that stand still, and must draw
// them again after every change a player can cause: an upgrade shown, a style tried, the camera
// moving, a new room, a light change.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_render_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_map.h"
#include "engine/render/shapes.h"

namespace nest {
namespace {

// The mesh is painted before it becomes const; a change of shape is then made by giving the
// renderer a new mesh, not by editing this one.
std::shared_ptr<const Mesh> Box(glm::vec3 size, glm::vec3 colour) {
    Mesh mesh = shapes::RoundedBox(size, 0.03f, 2);
    mesh.Paint(colour);
    return std::make_shared<const Mesh>(std::move(mesh));
}

// Builds a small room and keeps plain pointers to its parts, so a test can change one thing and
// compare the redraw counters before and after. The scene owns what they point to.
class MeshKeepTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        if (auto reason = StartDrawing(320, 480)) GTEST_SKIP() << *reason;
        LoadScene(1, [this](Scene& scene) { Build(scene); });
    }

    // The returned reference is what Build and the new room change store, so it must stay valid
    // while the object lives.
    MeshRenderer& Place(Scene& scene, const char* name, std::shared_ptr<const Mesh> mesh, glm::vec3 at) {
        Object& object = scene.CreateObject(name);
        object.GetTransform().localPosition = at;
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.contactShadow = 0.5f;
        return renderer;
    }

    void Build(Scene& scene) {
        scene_ = &scene;
        // Each box is centred on its position: the floor's top is at -0.05 + 0.05 = 0, and the
        // chest's underside at 0.25 - 0.25 = 0.
        floor_ = &Place(scene, "floor", Box({4, 0.1f, 4}, {0.9f, 0.8f, 0.7f}), {0, -0.05f, 0});
        chest_ = &Place(scene, "chest", Box({0.6f, 0.5f, 0.4f}, {0.3f, 0.6f, 0.9f}), {-0.8f, 0.25f, 0});
        upgrade_ = &Place(scene, "upgrade", Box({0.5f, 0.8f, 0.5f}, {0.9f, 0.3f, 0.3f}), {0.8f, 0.4f, 0});
        // Hidden at first, so that showing it can be the first change of the list.
        upgrade_->GetObject().SetActive(false);
        light_ = &scene.CreateObject("sun").AddComponent<Light>();
        light_->SetShadowDistance(3.0f);
        Object& eye = scene.CreateObject("camera");
        camera_ = &eye.AddComponent<Camera>();
        camera_->projection = Camera::Projection::Perspective;
        camera_->fieldOfView = 40.0f;
        camera_->backgroundColor = {0.97f, 0.88f, 0.8f, 1.0f};
        Aim(glm::vec3(5.0f, 5.0f, 5.0f));
    }

    // Turns the camera towards the world's origin. The point must not be the origin itself, which
    // has no direction, nor straight above or below it, where the view would be parallel to the up
    // vector.
    void Aim(glm::vec3 from) {
        camera_->GetTransform().localPosition = from;
        camera_->GetTransform().localRotation = glm::quatLookAt(glm::normalize(-from), glm::vec3(0, 1, 0));
    }

    const MeshPass& Pass() { return MeshRenderPass::Of(GetApp()).Pass(); }
    /// Shadow map and kept picture drawings so far.
    std::pair<int, int> Redraws() { return {Pass().Shadows().Redraws(), Pass().PictureRedraws()}; }

    // Reads the last drawn frame, so Frames must run after a change, and the point must lie inside
    // the picture.
    glm::u8vec4 PixelAt(glm::vec3 world) {
        const glm::vec3 screen = camera_->WorldToScreen(world);
        return GetApp().GetRenderer()->ReadPixels().At(static_cast<int>(screen.x),
                                                       static_cast<int>(screen.y));
    }

    Scene* scene_ = nullptr;
    MeshRenderer* floor_ = nullptr;
    MeshRenderer* chest_ = nullptr;
    MeshRenderer* upgrade_ = nullptr;
    Light* light_ = nullptr;
    Camera* camera_ = nullptr;
};

// Runs the changes one after another on the same scene, so each starts from what the earlier ones
// left; their order matters, as hiding the upgrade needs it shown first.
TEST_F(MeshKeepTest, AStillRoomIsDrawnOnceAndEveryChangeDrawsItAgain) {
    Frames(5);
    EXPECT_EQ(Redraws(), std::make_pair(1, 1)) << "a room that stands still is drawn once";

    struct Change {
        std::string what;
        std::function<void()> apply;
        bool shadows;  // whether the shadow map must be drawn again too
    };
    // Colour and light strength alter the shading but not which surfaces the light reaches, so
    // those two entries leave the shadow map alone.
    const std::vector<Change> changes{
        {"upgrade shown", [&] { upgrade_->GetObject().SetActive(true); }, true},
        {"style tried: another mesh",
         [&] {
             chest_->mesh = Box({0.7f, 0.6f, 0.4f}, {0.9f, 0.9f, 0.2f});
         },
         true},
        {"style tried: another colour",
         [&] {
             chest_->material.baseColor = {0.5f, 1.0f, 0.5f, 1.0f};
         },
         false},
        {"caster no longer casts", [&] { chest_->castShadows = false; }, true},
        {"camera moved", [&] { Aim(glm::vec3(5.5f, 4.5f, 5.0f)); }, true},
        {"light turned",
         [&] {
             light_->lighting.sunDirection = {0.3f, -1.0f, -0.5f};
         },
         true},
        {"light dimmed", [&] { light_->lighting.sunIntensity = 0.7f; }, false},
        {"shadows reach further", [&] { light_->SetShadowDistance(4.0f); }, true},
        {"object hidden", [&] { upgrade_->GetObject().SetActive(false); }, true},
        {"new room",
         [&] {
             // The old object is reached through chest_, so it is destroyed before the pointer
             // moves on to the cot.
             Destroy(chest_->GetObject());
             chest_ =
                 &Place(*scene_, "cot", Box({0.8f, 0.6f, 0.5f}, {0.6f, 0.5f, 0.9f}), {-0.5f, 0.3f, 0.6f});
         },
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The counters only add up, so each change is measured from here. Showing the upgrade
        // takes them from (1, 1) to (2, 2); the new colour later takes them from (3, 3) to (3, 4).
        const auto [shadows, pictures] = Redraws();
        change.apply();
        Frames(1);
        EXPECT_EQ(Redraws(), std::make_pair(shadows + (change.shadows ? 1 : 0), pictures + 1));
        // One frame must be enough to notice the change, and three more must not draw it again.
        Frames(3);
        EXPECT_EQ(Redraws(), std::make_pair(shadows + (change.shadows ? 1 : 0), pictures + 1))
            << "drawn again only once";
    }
}

// A mesh in motion must not cost a redraw of the room each frame: one redraw takes it out of the
// kept picture and one more puts it back.
TEST_F(MeshKeepTest, AMovingMeshIsDrawnOverTheKeptRoomUntilItSettles) {
    Frames(2);
    const auto start = Redraws();
    // The idle motion of a character: it moves every frame.
    for (int i = 0; i < 40; ++i) {
        // The first pass leaves the chest where it was, at -0.8; it ends at -0.8 + 0.39 = -0.41.
        chest_->GetTransform().localPosition.x = -0.8f + 0.01f * static_cast<float>(i);
        Frames(1);
    }
    EXPECT_EQ(Redraws(), std::make_pair(start.first + 1, start.second + 1))
        << "the room is drawn once without the moving mesh, and then kept";
    // Half the chest's height above its centre is the middle of its top face. Floor and background
    // both have more red than blue, so a bluer pixel there means the chest was drawn.
    const glm::u8vec4 seen = PixelAt(chest_->GetTransform().Position() + glm::vec3(0, 0.25f, 0));
    EXPECT_GT(seen.b, seen.r) << "the moving blue chest is drawn every frame";

    // The chest no longer moves in these frames, which lets it count as still.
    Frames(MeshPass::kSettleRenders);
    EXPECT_EQ(Redraws(), std::make_pair(start.first + 2, start.second + 2))
        << "once still again, it joins the kept room and its shadow";
    const glm::u8vec4 kept = PixelAt(chest_->GetTransform().Position() + glm::vec3(0, 0.25f, 0));
    EXPECT_GT(kept.b, kept.r);
}

}  // namespace
}  // namespace nest
