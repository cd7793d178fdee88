// What the canvases hand the renderer: order, what is left out, inherited alpha, tint and clip,
// and the quads of images, rounded panels and the hole mask. No GL context is involved.
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas_drawing.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rounded_rect.h"
#include "ui_fixture.h"

namespace nest {
namespace {

// Lays out the canvases and collects their quads on demand, without running a frame, so a test can
// change a component and look at the result on the next line. The expected numbers rest on a
// canvas of 1080 x 2340 units shown on 540 x 1170 pixels: lengths halve, and a height y becomes
// 1170 - y / 2.
class CanvasDrawingTest : public testing::UiFixture {
protected:
    // Layout comes first because the quads are built from the rectangles it settles. The list is
    // emptied before each collection, and the result refers to list_, so a later call changes what
    // an earlier reference shows.
    const std::vector<DrawQuad>& Draw() {
        list_.Clear();
        LayoutCanvases(GetApp());
        CollectCanvases(GetApp(), list_);
        return list_.Quads();
    }
    // Corners 0 and 2 are opposite ones, which gives (left, top, right, bottom) in pixels. That is
    // enough for the unrotated quads tested here.
    static glm::vec4 Bounds(const DrawQuad& q) { return {q.corners[0], q.corners[2]}; }
    DrawList list_;
};

// The canvas made first has the higher order, so creation order cannot pass for sort order.
// Colours tell the quads apart: green parent, blue child, then red from the canvas on top.
TEST_F(CanvasDrawingTest, CanvasesDrawBySortOrderAndHideWhenDisabled) {
    Canvas& top = MakeCanvas("top", 3);
    Canvas& bottom = MakeCanvas("bottom", -2);
    MakeImage(top.GetObject(), "t", {10, 10}).color = {1, 0, 0, 1};
    Image& parent = MakeImage(bottom.GetObject(), "b1", {10, 10});
    parent.color = {0, 1, 0, 1};
    MakeImage(parent.GetObject(), "b2", {10, 10}).color = {0, 0, 1, 1};
    MakeImage(bottom.GetObject(), "hidden", {10, 10}).GetObject().SetActive(false);
    ASSERT_EQ(Draw().size(), 3u);
    EXPECT_EQ(list_.Quads()[0].style.color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(list_.Quads()[1].style.color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(list_.Quads()[2].style.color, glm::vec4(1, 0, 0, 1));

    // A disabled canvas draws nothing, though its objects still update.
    top.SetEnabled(false);
    EXPECT_EQ(Draw().size(), 2u);
    parent.SetEnabled(false);  // a disabled graphic skips itself, not its children
    // Only b2 is left: its canvas is on, and the walk still goes through its disabled parent.
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(CanvasDrawingTest, GroupsMultiplyAlphaAndTintAndMasksClipTheirChildren) {
    Canvas& canvas = MakeCanvas();
    Image& panel = MakeImage(canvas.GetObject(), "panel", {400, 200}, {0, 100});
    auto& outer = panel.GetObject().AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    outer.tint = {0.5f, 1, 1};
    panel.GetObject().AddComponent<RectMask>();
    Image& row = MakeImage(panel.GetObject(), "row", {1000, 100});
    row.color = {1, 1, 1, 0.8f};
    auto& inner = row.GetObject().AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    Image& free = MakeImage(row.GetObject(), "free", {10, 10});
    auto& own = free.GetObject().AddComponent<CanvasGroup>();
    // Cuts this group off from both groups above it: alpha stays 0.9 instead of 0.9 * 0.25 =
    // 0.225, and red stays 1 instead of 0.5.
    own.ignoreParentGroups = true;
    own.alpha = 0.9f;

    const auto& quads = Draw();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].style.color, glm::vec4(0.5f, 1, 1, 0.5f));
    // The image's own alpha times the row's group and the panel's group: 0.2.
    EXPECT_FLOAT_EQ(quads[1].style.color.a, 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(quads[2].style.color.a, 0.9f);
    EXPECT_EQ(quads[2].style.color.r, 1);
    // The panel is not clipped by its own mask; what is under it is, in pixels (y down).
    EXPECT_EQ(quads[0].style.clip.x, -1e9f);
    // The panel covers 340..740 by 1170..1370 in canvas units, which is (170, 485, 370, 585) here.
    const glm::vec4 panelPixels{(540 - 200) * 0.5f, 1170 - (1170 + 200) * 0.5f, (540 + 200) * 0.5f,
                                1170 - 1170 * 0.5f};
    EXPECT_EQ(quads[1].style.clip, panelPixels);
    // The quad keeps the row's full 500 pixels of width although the mask shows 200 of them: the
    // clip travels in the style and the corners are not cut.
    EXPECT_EQ(Bounds(quads[1]), glm::vec4(20, 1170 - 1320 * 0.5f, 520, 1170 - 1220 * 0.5f));
}

TEST_F(CanvasDrawingTest, ImagesFillSliceAndKeepTheirAspect) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage(canvas.GetObject(), "bar", {400, 100}, {-340, -1120});  // bottom-left at 0,0
    Sprite sprite;
    // The borders, aspect and native size below are worked out from sprite.size, not from these 8
    // x 8 pixels.
    sprite.texture = std::make_shared<Texture>(8, 8);
    sprite.uv = {0.0f, 0.0f, 0.5f, 1.0f};
    sprite.size = {40, 80};
    sprite.border = {10, 20, 10, 20};
    image.SetSprite(sprite);

    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillOrigin = Image::FillOrigin::Right;
    image.fillAmount = 0.25f;
    ASSERT_EQ(Draw().size(), 1u);
    // A quarter of the bar's 200 pixels is 50, kept at the right edge: 150..200.
    EXPECT_EQ(Bounds(list_.Quads()[0]), glm::vec4(150, 1120, 200, 1170));
    // The uv is cut by the same share, or the picture would be squeezed: the last quarter of
    // 0..0.5 starts at 0.375.
    EXPECT_EQ(list_.Quads()[0].uv, glm::vec4(0.375f, 0, 0.5f, 1));

    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = Image::FillOrigin::Bottom;
    image.fillClockwise = false;
    Draw();
    // A radial fill is handed over in the style. Its start is a fraction of a turn, 0.5 for
    // Bottom.
    EXPECT_EQ(list_.Quads()[0].style.radialFill, 0.25f);
    EXPECT_EQ(list_.Quads()[0].style.radialStart, 0.5f);
    EXPECT_FALSE(list_.Quads()[0].style.radialClockwise);

    image.fillAmount = 0;
    EXPECT_TRUE(Draw().empty());

    // Sliced: corners keep their size (halved by the multiplier), borders shrink to fit.
    image.type = Image::Type::Sliced;
    image.pixelsPerUnitMultiplier = 2;
    // The fill amount is still 0, yet the image draws: the amount does not apply to a sliced
    // image.
    ASSERT_EQ(Draw().size(), 9u);
    EXPECT_EQ(Bounds(list_.Quads()[0]),
              glm::vec4(0, 1170 - 10 * 0.5f, 5 * 0.5f, 1170));  // bottom-left corner
    // The multiplier shrinks the corner on screen, not in the texture: 10 of 40 across and 20 of
    // 80 up are still a quarter of the uv range, 0.125 and 0.25.
    EXPECT_EQ(list_.Quads()[0].uv, glm::vec4(0, 0.75f, 0.125f, 1));
    image.Rect().sizeDelta = {400, 10};
    Draw();
    const glm::vec4 corner = Bounds(list_.Quads()[0]);
    EXPECT_EQ(corner.w - corner.y, 5 * 0.5f);  // 10 + 10 of border in 10: 5 each
    image.Rect().sizeDelta = {400, 100};
    image.fillCenter = false;
    EXPECT_EQ(Draw().size(), 8u);

    image.type = Image::Type::Simple;
    // The factors are 400 / 40 = 10 and 100 / 80 = 1.25; the smaller one wins, so the picture
    // stays inside the rectangle.
    image.preserveAspect = true;
    Draw();
    // 40 x 80 in 400 x 100: 50 x 100, centred.
    EXPECT_EQ(Bounds(list_.Quads()[0]), glm::vec4(175 * 0.5f, 1170 - 50, 225 * 0.5f, 1170));

    // Takes the sprite's size as it is: the multiplier, still 2, does not halve it.
    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), glm::vec2(40, 80));
}

TEST_F(CanvasDrawingTest, RoundedPanelsAndTheHoleMaskNeedNoArt) {
    Canvas& canvas = MakeCanvas();
    auto& panel = MakeRect(canvas.GetObject(), "panel", {400, 300}).GetObject().AddComponent<RoundedRect>();
    panel.cornerRadius = 40;
    panel.borderWidth = 12;
    panel.shadow = true;
    const auto& quads = Draw();
    // One shadow quad, then nine for the border shape and nine for the fill over it. The indices
    // 0, 1 and 10 below depend on this order.
    ASSERT_EQ(quads.size(), 1u + 9 + 9);
    EXPECT_GT(quads[0].style.softness, 0);
    EXPECT_EQ(quads[0].texture, nullptr);
    ASSERT_NE(quads[1].texture, nullptr);
    EXPECT_EQ(quads[1].style.color, panel.borderColor);
    EXPECT_EQ(quads[10].style.color, panel.color);
    // The border's corner is 40 units round, the fill's 28.
    EXPECT_FLOAT_EQ(Bounds(quads[1]).z - Bounds(quads[1]).x, 40 * 0.5f);
    EXPECT_FLOAT_EQ(Bounds(quads[10]).z - Bounds(quads[10]).x, 28 * 0.5f);
    // A disc big enough that its edge stays sharp on screen.
    EXPECT_GE(quads[1].texture->Width(), 2 * 20);

    // Must take effect at once: the next Draw, with no frame between, expects the mask's quad
    // alone.
    Destroy(panel.GetObject());
    RectTransform& dimRect = MakeRect(canvas.GetObject(), "dim", {0, 0});
    dimRect.Stretch();
    auto& dim = dimRect.GetObject().AddComponent<HoleMask>();
    dim.holeCenter = {540, 1170};
    dim.holeSize = {200, 100};
    dim.holeCornerRadius = 20;
    ASSERT_EQ(Draw().size(), 1u);
    // The hole spans 440..640 by 1120..1220 in canvas units. It rides in the style of one
    // full-screen quad, so no geometry is split around it.
    EXPECT_EQ(list_.Quads()[0].style.hole, glm::vec4(220, 560, 320, 610));
    EXPECT_EQ(list_.Quads()[0].style.holeRadius, 10);
    EXPECT_EQ(Bounds(list_.Quads()[0]), glm::vec4(0, 0, 540, 1170));
}

}  // namespace
}  // namespace nest
