// Placement of UI rectangles: anchors, pivots, stretching, parents' rotation and scale, and the
// canvas scaler that keeps a 1080 x 2340 layout on screens from 19.5:9 to 16:9.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "ui_fixture.h"

namespace nest {
namespace {

using testing::UiFixture;

void ExpectRect(const RectTransform& rect, glm::vec4 expected) {
    glm::vec2 corners[4];
    rect.CanvasCorners(corners);
    EXPECT_NEAR(corners[0].x, expected.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, expected.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, expected.z, 1e-3f);
    EXPECT_NEAR(corners[2].y, expected.w, 1e-3f);
}

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotAndStretchPlaceTheRectangle) {
    Canvas& canvas = MakeCanvas();
    Frames(1);
    ASSERT_EQ(canvas.Size(), glm::vec2(1080, 2340));

    RectTransform& centred = MakeRect(canvas.GetObject(), "centred", {200, 100}, {10, 20});
    ExpectRect(centred, {450, 1140, 650, 1240});

    RectTransform& corner = MakeRect(canvas.GetObject(), "corner", {200, 100});
    corner.SetAnchors({0, 1}, {0, 1});
    corner.pivot = {0, 1};
    corner.anchoredPosition = {50, -60};
    ExpectRect(corner, {50, 2180, 250, 2280});

    RectTransform& stretched = MakeRect(canvas.GetObject(), "stretched", {0, 0});
    stretched.pivot = {0.25f, 0.8f};
    stretched.Stretch({10, 20, 30, 40});
    ExpectRect(stretched, {10, 20, 1050, 2300});
    EXPECT_EQ(stretched.Size(), glm::vec2(1040, 2280));

    // A child stretched inside it follows the parent's rectangle, not the canvas.
    RectTransform& inner = MakeRect(stretched.GetObject(), "inner", {0, 0});
    inner.SetAnchors({0.5f, 0}, {1, 0.5f});
    inner.sizeDelta = {-20, 0};
    ExpectRect(inner, {540, 20, 1040, 1160});

    // Resize keeps the anchors and grows about the pivot.
    inner.Resize({600, 1140});
    EXPECT_EQ(inner.anchorMin, glm::vec2(0.5f, 0));
    ExpectRect(inner, {490, 20, 1090, 1160});
}

TEST_F(RectTransformTest, HitsFollowParentsRotationAndScale) {
    Canvas& canvas = MakeCanvas();
    Frames(1);
    RectTransform& parent = MakeRect(canvas.GetObject(), "parent", {400, 100});
    parent.GetTransform().SetLocalEulerZ(90);
    parent.GetTransform().localScale = {2, 1, 1};
    RectTransform& child = MakeRect(parent.GetObject(), "child", {100, 100}, {150, 0});
    // The child sits 150 units along the parent's x, doubled and turned to point up.
    const glm::vec2 centre = child.CanvasCenter();
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 1170 + 300, 1e-3f);
    EXPECT_TRUE(child.ContainsCanvasPoint({540 + 45, 1470 + 95}));  // 200 tall (the scaled x), 100 wide
    EXPECT_FALSE(child.ContainsCanvasPoint({540 + 60, 1470}));
    EXPECT_FALSE(child.ContainsCanvasPoint({540 + 300, 1170}));  // where it would be unturned

    parent.GetTransform().localScale = {0, 1, 1};
    EXPECT_FALSE(child.ContainsCanvasPoint(centre));  // flattened: nothing to hit
}

TEST_F(RectTransformTest, ApplyLayoutWritesTheLocalPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas.GetObject(), "r", {100, 100});
    rect.SetAnchors({1, 0}, {1, 0});
    rect.anchoredPosition = {-60, 70};
    rect.GetTransform().localPosition.z = 3;
    Frames(1);
    // Relative to the canvas root's pivot, its centre.
    EXPECT_EQ(rect.GetTransform().localPosition, glm::vec3(540 - 60, -1170 + 70, 3));
}

TEST(CanvasScalerMath, MixesWidthAndHeightInLogSpace) {
    const glm::vec2 reference{1080, 2340};
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{540, 1170}, 0.0f, 0.5f},
        {{540, 1170}, 1.0f, 0.5f},
        {{1080, 2340}, 0.3f, 1.0f},
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 960.0f / 2340},
        {{540, 960}, 0.5f, std::sqrt(0.5f * 960 / 2340)},
        {{1080, 1920}, 2.0f, 1920.0f / 2340},  // clamped to 1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaler::ScaleFor(c.screen, reference, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(RectTransformTest, LayoutHoldsFrom19_5To16By9) {
    Canvas& canvas = MakeCanvas();
    RectTransform& top = MakeRect(canvas.GetObject(), "top", {0, 200});
    top.SetAnchors({0, 1}, {1, 1});
    top.pivot = {0.5f, 1};
    top.sizeDelta = {0, 200};
    RectTransform& bottom = MakeRect(canvas.GetObject(), "bottom", {0, 300});
    bottom.SetAnchors({0, 0}, {1, 0});
    bottom.pivot = {0.5f, 0};
    bottom.sizeDelta = {0, 300};

    for (const glm::ivec2 screen : {glm::ivec2(540, 1170), glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        GetApp().SetScreenSize(screen);
        Frames(1);
        const float scale = canvas.Scale();
        EXPECT_NEAR(scale, screen.x / 1080.0f, 1e-5f);
        EXPECT_NEAR(canvas.Size().x, 1080, 1e-3f);
        // The bars touch the screen's edges and keep their size in units.
        glm::vec2 corners[4];
        top.CanvasCorners(corners);
        EXPECT_NEAR(canvas.CanvasToScreen(corners[1]).y, 0, 1e-3f);
        EXPECT_NEAR(canvas.CanvasToScreen(corners[0]).y, 200 * scale, 1e-3f);
        bottom.CanvasCorners(corners);
        EXPECT_NEAR(canvas.CanvasToScreen(corners[0]).y, screen.y, 1e-3f);
        EXPECT_NEAR(corners[2].x - corners[0].x, 1080, 1e-3f);
    }
}

}  // namespace
}  // namespace nest
