/*
 * Runs small scenes through the real renderer off-screen and checks single pixels of the result.
 * The usual path is that LoadScene builds cameras and squares, one application frame draws them,
 * and ReadPixels hands the picture back. With 20 pixels to a unit on a 100 x 200 surface, world
 * (0, 0) lands on pixel (50, 100), and going up in the world lowers the pixel row. Expected
 * positions in the tests follow from that mapping, so changing the surface size or the cameras'
 * height moves them.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_renderer.h"

namespace nest {
namespace {

constexpr glm::ivec2 kScreen{100, 200};

/// Records what the renderer hands to a render pass.
class RecordingPass : public RenderPass {
public:
    // Called once per frame, while Draw comes once per camera, so two cameras give one frame and
    // two views.
    void BeginFrame(App&) override { ++frames; }
    void Draw(App&, const CameraView& view) override { views.push_back(view); }
    int frames = 0;
    // Grows across frames and is never cleared, so a size that stays the same shows that the pass
    // was not called again.
    std::vector<CameraView> views;
};

/// A drawing application on a 100 x 200 off-screen surface; skipped where there is no GL ES 3.0.
/// Its cameras show 10 world units from top to bottom, so a unit is 20 pixels.
class RendererTest : public testing::AppTest {
protected:
    // A skip here keeps the test body from running, so the tests can dereference GetRenderer()
    // without asking whether drawing started.
    void SetUp() override {
        AppTest::SetUp();
        if (auto reason = StartDrawing(kScreen.x, kScreen.y)) GTEST_SKIP() << *reason;
    }

    // The camera sits at z 10 and the squares lie around z 0, so a larger z on a square means
    // nearer to the camera.
    static Camera& AddCamera(Scene& scene, glm::vec4 background, float depth = 0) {
        Object& object = scene.CreateObject("Camera");
        object.GetTransform().localPosition = {0, 0, 10};
        Camera& camera = object.AddComponent<Camera>();
        camera.backgroundColor = background;
        camera.depth = depth;
        return camera;
    }
    /// A plain-colour square `side` units wide at `position`.
    static SpriteRenderer& AddSquare(Scene& scene, glm::vec3 position, glm::vec4 color, float side = 1) {
        Object& object = scene.CreateObject("Square");
        object.GetTransform().localPosition = position;
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.color = color;
        sprite.size = {side, side};
        return sprite;
    }

    // Steps the application by one frame before reading, so changes made to the scene since the
    // last frame are in the picture.
    Bitmap Frame() {
        Frames(1);
        return GetApp().GetRenderer()->ReadPixels();
    }
    // Rounds rather than truncates to bytes. The comparisons using it are exact, which works
    // because the colours here have channels of only 0 or 1.
    static glm::u8vec4 Rgba(glm::vec4 c) { return glm::u8vec4(glm::round(c * 255.0f)); }
};

const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

TEST_F(RendererTest, SortsWorldSpritesByLayerOrderThenDistance) {
    LoadScene(1, [](Scene& scene) {
        AddCamera(scene, kBlue);
        AddSquare(scene, {0, 0, 0}, kRed).sortingOrder = 1;
        AddSquare(scene, {0, 0, 1}, kGreen);  // nearer, but a lower order: under the red one
        AddSquare(scene, {0, 2, 0}, kGreen);
        AddSquare(scene, {0, 2, -1}, kRed);  // farther, same order: drawn first, so under
        // The sorting layer outranks the order: green in layer 1 must cover the red square at the
        // same place, although that one has order 100.
        SpriteRenderer& top = AddSquare(scene, {0, -2, 0}, kGreen);
        top.sortingLayer = 1;
        AddSquare(scene, {0, -2, 0}, kRed).sortingOrder = 100;
        AddSquare(scene, {2, 0, 0}, kRed).GetObject().layer = 3;
    });
    // Clears bit 3 alone, so the camera skips the square in layer 3 at x = 2, which would
    // otherwise cover pixel (50 + 2 * 20, 100).
    GetApp().GetScenes().FindObjectOfType<Camera>()->cullingMask = ~(1u << 3);
    const Bitmap image = Frame();
    EXPECT_EQ(image.At(50, 100), Rgba(kRed));
    EXPECT_EQ(image.At(50, 60), Rgba(kGreen));  // two units up
    EXPECT_EQ(image.At(50, 140), Rgba(kGreen));
    EXPECT_EQ(image.At(90, 100), Rgba(kBlue));  // its layer is culled
    // A one-unit square covers rows 90 to 110 around the centre, so row 89 is the first one past
    // its edge and pins down the scale.
    EXPECT_EQ(image.At(50, 100 - 11), Rgba(kBlue));
}

TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirViewportsThenTheOverlay) {
    LoadScene(1, [](Scene& scene) {
        // Added first but with the higher depth, so the views below come in the right order only
        // if the cameras are sorted by depth and not by creation.
        Camera& right = AddCamera(scene, kGreen, 1);
        right.viewport = {0.5f, 0, 0.5f, 1};
        AddCamera(scene, kBlue, 0);
    });
    auto pass = std::make_shared<RecordingPass>();
    GetApp().GetRenderer()->AddPass(pass);
    Frames(1);
    ASSERT_EQ(pass->views.size(), 2u);
    EXPECT_EQ(pass->frames, 1);
    EXPECT_EQ(pass->views[0].viewport, glm::ivec4(0, 0, 100, 200));
    // The viewport is a fraction of the surface: x 0.5 of 100 pixels gives 50, and the width
    // likewise. The framebuffer size stays that of the whole surface.
    EXPECT_EQ(pass->views[1].viewport, glm::ivec4(50, 0, 50, 200));
    EXPECT_EQ(pass->views[1].framebufferSize, kScreen);

    const Bitmap image = GetApp().GetRenderer()->ReadPixels();
    EXPECT_EQ(image.At(25, 100), Rgba(kBlue));
    EXPECT_EQ(image.At(75, 100), Rgba(kGreen));
    GetApp().GetRenderer()->RemovePass(*pass);
    Frames(1);
    EXPECT_EQ(pass->views.size(), 2u);
}

TEST_F(RendererTest, CameraIntoATargetShowsUprightAsASprite) {
    auto target = std::make_shared<RenderTarget>(glm::ivec2(50, 100));
    LoadScene(1, [target](Scene& scene) {
        // Depth -1 puts this camera before the main one, so the target is already filled when the
        // sprite samples it in the same frame.
        Camera& offscreen = AddCamera(scene, kBlack, -1);
        offscreen.target = target;
        // The two masks are disjoint. This camera sees only the red square and not the sprite that
        // shows its own target; the main camera sees the sprite but not the red square directly.
        offscreen.cullingMask = 1u << 1;
        SpriteRenderer& high = AddSquare(scene, {0, 3, 0}, kRed, 2);
        high.GetObject().layer = 1;

        Camera& main = AddCamera(scene, kBlue);
        main.cullingMask = 1u;
        SpriteRenderer& picture = AddSquare(scene, {0, 0, 0}, glm::vec4(1));
        picture.sprite = target->MakeSprite();
        picture.size = {4, 8};  // 80 x 160 pixels in the middle of the screen
    });
    const Bitmap image = Frame();
    // The target has 10 pixels per unit, so the red square at y 3 is centred on its row 50 - 30 =
    // 20. The picture starts at screen row 20 and is magnified 1.6 times, which gives 20 + 20 *
    // 1.6 = 52. Upside down, the red would be around row 148 instead.
    EXPECT_EQ(image.At(50, 52), Rgba(kRed));  // near the picture's top, as in the target
    EXPECT_EQ(image.At(50, 160), Rgba(kBlack));
    EXPECT_EQ(image.At(5, 100), Rgba(kBlue));  // beside the picture
    EXPECT_EQ(image.At(50, 10), Rgba(kBlue));
    const Bitmap targetPixels = GetApp().GetRenderer()->ReadPixels(*target);
    EXPECT_EQ(targetPixels.At(25, 20), Rgba(kRed));
}

TEST_F(RendererTest, OverlayGoesOnTopInOneDrawCall) {
    LoadScene(1, [](Scene& scene) { AddCamera(scene, kBlue); });
    Frames(1);
    DrawList overlay;
    QuadStyle style;
    style.color = kRed;
    // Leaves gaps: the quads cover x 0 to 5, 10 to 15 and so on, so x 12 is inside the second one
    // and x 17 shows the background.
    for (int i = 0; i < 5; ++i)
        overlay.AddRect({i * 10.0f, 0, i * 10.0f + 5, 20}, nullptr, {0, 0, 1, 1}, style);
    Renderer& renderer = *GetApp().GetRenderer();
    renderer.RenderFrame(GetApp(), overlay);
    renderer.Finish();
    EXPECT_EQ(renderer.DrawCalls(), 1);  // no world sprites: the overlay's one batch
    const Bitmap image = renderer.ReadPixels();
    EXPECT_EQ(image.At(12, 10), Rgba(kRed));
    EXPECT_EQ(image.At(17, 10), Rgba(kBlue));
}

TEST_F(RendererTest, ParticlesShowWhereTheyAreEmitted) {
    LoadScene(1, [](Scene& scene) {
        AddCamera(scene, kBlack);
        Object& object = scene.CreateObject("Sparks");
        auto& particles = object.AddComponent<ParticleSystem>();
        // Twenty particles at time 0 with no speed stay where they were emitted. One unit across,
        // they reach 10 pixels from the centre, so row 70 must stay black.
        particles.bursts = {{0.0f, 20}};
        particles.startSpeed = {0, 0};
        particles.startSize = {1, 1};
        particles.startColor = kGreen;
    });
    const Bitmap image = Frame();
    EXPECT_EQ(image.At(50, 100), Rgba(kGreen));
    EXPECT_EQ(image.At(50, 70), Rgba(kBlack));
}

}  // namespace
}  // namespace nest
