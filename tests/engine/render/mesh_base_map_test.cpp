/*
 * Draws a textured quad off-screen and reads pixels back to see where the base map covers the
 * vertex colour. The fixture fixes the scale at 50 pixels per unit, so the sampled columns can be
 * traced to uv values. A separate test, which needs no drawing, builds prop parts from text held
 * by another file and checks whose name and field an error carries.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_error.h"
#include "engine/render/prop_library.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace nest {
namespace {

/// A 200 x 100 off-screen surface whose camera shows 4 x 2 world units; skipped without GL ES 3.0.
class MeshBaseMapTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        if (auto reason = StartDrawing(200, 100)) GTEST_SKIP() << *reason;
    }

    /// A blue quad facing the camera from x -1.5 to 1.5, its uv running from -0.5 to 1.5 across it.
    static std::shared_ptr<const Mesh> Quad() {
        Mesh mesh;
        for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
            MeshVertex vertex;
            // At 50 pixels per unit the quad covers columns 25 to 175 and rows 25 to 75 of the
            // surface.
            vertex.position = {corner.x * 3.0f - 1.5f, 0.5f - corner.y, 0.0f};
            vertex.normal = {0, 0, 1};
            vertex.color = {0.2f, 0.3f, 1.0f, 1.0f};
            vertex.uv = {corner.x * 2.0f - 0.5f, corner.y};
            mesh.AddVertex(vertex);
        }
        // The corners run top left, bottom left, bottom right, top right, so both triangles wind
        // counter-clockwise as the camera sees them.
        mesh.AddTriangle(0, 1, 2);
        mesh.AddTriangle(0, 2, 3);
        return std::make_shared<const Mesh>(std::move(mesh));
    }
};

TEST_F(MeshBaseMapTest, PicturePaintsOverTheVertexColourWhereOpaqueAndOnlyInsideItsUv) {
    Scene& scene = LoadScene(1, [](Scene& s) {
        Object& eye = s.CreateObject("Camera");
        eye.GetTransform().localPosition = {0, 0, 5};
        auto& camera = eye.AddComponent<Camera>();
        camera.orthographicSize = 1.0f;
        camera.backgroundColor = {0, 0, 0, 1};
    });
    // Left half opaque red, right half clear; placed as the right half of a wider texture.
    auto texture = std::make_shared<Texture>(8, 1);
    for (int x = 4; x < 6; ++x) {
        auto* p = &texture->Pixels()[static_cast<std::size_t>(x) * 4];
        p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
    }
    // Without blending between texels, the edge between red and clear stays sharp.
    texture->linearFilter = false;
    auto& renderer = scene.CreateObject("quad").AddComponent<MeshRenderer>();
    renderer.mesh = Quad();
    renderer.material.baseMap = texture;
    renderer.material.baseMapRect = {0.5f, 0.0f, 1.0f, 1.0f};
    Frames(1);
    const Bitmap image = GetApp().GetRenderer()->ReadPixels();
    // A black background fails this test too, as 0 is not above 0, hence the separate check of
    // blue at column 120.
    const auto red = [&](int x) { return image.At(x, 50).r > 2 * image.At(x, 50).b; };
    // Column x has u = (x - 25) / 75 - 0.5: 45 gives about -0.23, 80 gives 0.23, 120 gives 0.77
    // and 160 gives 1.3.
    EXPECT_FALSE(red(45)) << "outside uv 0..1: the vertex colour";
    EXPECT_TRUE(red(80)) << "the opaque half of the picture";
    EXPECT_FALSE(red(120)) << "the clear half of the picture";
    EXPECT_FALSE(red(160)) << "outside uv 0..1: the vertex colour";
    EXPECT_GT(image.At(120, 50).b, 100) << "the quad itself is drawn there";
}

TEST(PropLibraryPartsTest, PartsKeptInAnotherFileNameThatFileAndTheirField) {
    PropLibrary library(NEST_SOURCE_DATA_DIR "/props");
    const PropPalette palette;
    const Mesh mesh = library.BuildParts(R"([{"prop": "teddy_bear", "scale": [0.5, 0.5, 0.5]}])", "doll.json",
                                         "groups[0].parts", palette);
    EXPECT_GT(mesh.TriangleCount(), 0u);
    try {
        library.BuildParts(R"([{"shape": "sphere", "radius": -1, "color": "#ffffff"}])", "doll.json",
                           "groups[2].parts", palette);
        FAIL() << "a bad radius is refused";
    } catch (const DataError& e) {
        // The caller's file name and field prefix come back, with the part's own index and field
        // appended.
        EXPECT_EQ(e.File(), "doll.json");
        EXPECT_EQ(e.Field(), "groups[2].parts[0].radius");
    }
}

}  // namespace
}  // namespace nest
