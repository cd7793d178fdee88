// Layout groups, size fitters and layout elements, and when the frame rebuilds them.
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/vertical_layout.h"
#include "ui_fixture.h"

namespace nest {
namespace {

/// A child's rectangle relative to its parent's top-left corner, y down: (left, top, width, height).
glm::vec4 FromTopLeft(const RectTransform& child) {
    // Both rectangles are (left, bottom, right, top) with y up, so the distance from the top is
    // the parent's top minus the child's top.
    const glm::vec4 parent = child.ParentRect();
    const glm::vec4 r = child.LocalRect();
    return {r.x - parent.x, parent.w - r.w, r.z - r.x, r.w - r.y};
}

void ExpectPlaced(const RectTransform& child, glm::vec4 expected) {
    const glm::vec4 got = FromTopLeft(child);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-3f) << child.GetObject().Name() << " [" << i << "]";
}

// Gives each test a canvas and short ways to make a container and its children. Expected places
// are then written as offsets from the container's top-left corner, so they do not depend on where
// the container sits.
class LayoutTest : public testing::UiFixture {
protected:
    // The base set-up has to run first, since the canvas is made through the fixture it prepares.
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = &MakeCanvas();
    }
    RectTransform& Box(glm::vec2 size) { return MakeRect(canvas_->GetObject(), "box", size); }
    /// A child asking for `preferred` units (and flexible, min when given).
    RectTransform& Item(RectTransform& parent, const std::string& name, glm::vec2 preferred,
                        glm::vec2 flexible = {-1, -1}, glm::vec2 min = {-1, -1}) {
        // The 10 x 10 start size matches none of the sizes asked for, so a child that the layout
        // skips shows up in the checks.
        RectTransform& rect = MakeRect(parent.GetObject(), name, {10, 10});
        auto& e = rect.GetObject().AddComponent<LayoutElement>();
        // A value of -1, the default for the other two arguments, leaves that property without a
        // request.
        e.preferredWidth = preferred.x;
        e.preferredHeight = preferred.y;
        e.flexibleWidth = flexible.x;
        e.flexibleHeight = flexible.y;
        e.minWidth = min.x;
        e.minHeight = min.y;
        return rect;
    }
    Canvas* canvas_ = nullptr;
};

TEST_F(LayoutTest, VerticalStacksWithPaddingSpacingAndForcedWidth) {
    RectTransform& box = Box({400, 1000});
    auto& layout = box.GetObject().AddComponent<VerticalLayout>();
    // The order is left, right, top, bottom: the width left for children is 400 - 10 - 20 = 370,
    // and the first one starts 30 down.
    layout.padding = {10, 20, 30, 40};
    layout.spacing = 5;
    layout.childForceExpandWidth = true;
    RectTransform& a = Item(box, "a", {100, 100});
    RectTransform& b = Item(box, "b", {100, 50});
    RectTransform& hidden = Item(box, "hidden", {100, 500});
    // An inactive child takes neither height nor spacing: c follows b directly, at 135 + 50 + 5 =
    // 190.
    hidden.GetObject().SetActive(false);
    RectTransform& c = Item(box, "c", {100, 70});
    Frames(1);
    ExpectPlaced(a, {10, 30, 370, 100});
    ExpectPlaced(b, {10, 135, 370, 50});
    ExpectPlaced(c, {10, 190, 370, 70});
    // Axis 1 is vertical. The sum is 300 and does not depend on the box being 1000 high.
    EXPECT_NEAR(layout.PreferredSize(1), 30 + 100 + 5 + 50 + 5 + 70 + 40, 1e-3f);
}

TEST_F(LayoutTest, HorizontalSharesRoomByFlexibleAndShrinksTowardMinimum) {
    RectTransform& box = Box({600, 100});
    auto& layout = box.GetObject().AddComponent<HorizontalLayout>();
    layout.spacing = 10;
    RectTransform& fixed = Item(box, "fixed", {100, 100});
    RectTransform& one = Item(box, "one", {100, 100}, {1, -1});
    RectTransform& three = Item(box, "three", {100, 100}, {3, -1});
    Frames(1);
    // 600 - 3 * 100 - 2 * 10 = 280 spare, split 1 : 3.
    ExpectPlaced(fixed, {0, 0, 100, 100});
    // One part of the spare 280 is 70, so this child is 170 wide and the next, with three parts,
    // 100 + 210 = 310. The fixed child has no flexible width and gets none.
    ExpectPlaced(one, {110, 0, 170, 100});
    ExpectPlaced(three, {290, 0, 310, 100});

    // Too narrow for the preferred sizes: each goes the same part of the way down to its minimum.
    box.SetSize({230, 100});
    for (RectTransform* r : {&fixed, &one, &three})
        r->GetObject().GetComponent<LayoutElement>()->minWidth = 50;
    // A lower minimum gives this child further to shrink: half way from 100 to 20 is 60, while the
    // others stop at 75. With 20 of spacing that fills the 230 exactly.
    one.GetObject().GetComponent<LayoutElement>()->minWidth = 20;
    // Only marks the box; the new places appear in the next frame's layout pass.
    LayoutRebuilder::MarkLayoutDirty(box);
    Frames(1);
    // min total 120 + 20 spacing, preferred 300 + 20: 230 is half way.
    ExpectPlaced(fixed, {0, 0, 75, 100});
    ExpectPlaced(one, {85, 0, 60, 100});
    ExpectPlaced(three, {155, 0, 75, 100});
}

TEST_F(LayoutTest, AlignmentPlacesUncontrolledChildrenInTheSpareRoom) {
    RectTransform& box = Box({500, 300});
    auto& layout = box.GetObject().AddComponent<HorizontalLayout>();
    // With control off, the layout moves the children but leaves their sizes alone.
    layout.controlChildWidth = layout.controlChildHeight = false;
    layout.childAlignment = LayoutGroup::Alignment::LowerRight;
    layout.padding = {10, 10, 10, 10};
    RectTransform& a = MakeRect(box.GetObject(), "a", {100, 50});
    RectTransform& b = MakeRect(box.GetObject(), "b", {120, 80});
    Frames(1);
    // Sizes stay; the row is pushed right and each child down.
    ExpectPlaced(a, {270, 240, 100, 50});
    // The row is 100 + 120 wide and ends at 490, inside the padding, so a starts at 270 and b at
    // 370. Each child is lowered on its own: 290 - 80 = 210 here, 290 - 50 = 240 for a.
    ExpectPlaced(b, {370, 210, 120, 80});

    layout.childAlignment = LayoutGroup::Alignment::MiddleCenter;
    // Rebuilds at once, without waiting for a frame.
    LayoutRebuilder::RebuildNow(layout);  // read back in the same step
    // Centred in the 480 x 280 inside the padding: 10 + (480 - 220) / 2 = 140 across, 10 + (280 -
    // 50) / 2 = 125 down.
    ExpectPlaced(a, {140, 125, 100, 50});
    ExpectPlaced(b, {240, 110, 120, 80});
}

TEST_F(LayoutTest, IgnoredChildrenKeepTheirPlace) {
    RectTransform& box = Box({400, 400});
    box.GetObject().AddComponent<VerticalLayout>();
    RectTransform& a = Item(box, "a", {50, 50});
    RectTransform& badge = MakeRect(box.GetObject(), "badge", {30, 30}, {77, 88});
    badge.GetObject().AddComponent<LayoutElement>().ignoreLayout = true;
    RectTransform& b = Item(box, "b", {50, 50});
    Frames(1);
    // By default a column's rows fill its width and keep their preferred height.
    ExpectPlaced(a, {0, 0, 400, 50});
    // The badge sits between a and b in child order but takes no slot, so b starts right where a
    // ends.
    ExpectPlaced(b, {0, 50, 400, 50});
    // The offset alone would not show that the badge stayed put, since it is measured from the
    // anchors; both are checked.
    EXPECT_EQ(badge.anchoredPosition, glm::vec2(77, 88));
    EXPECT_EQ(badge.anchorMin, glm::vec2(0.5f));
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner) {
    RectTransform& box = Box({500, 500});
    auto& grid = box.GetObject().AddComponent<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&MakeRect(box.GetObject(), "c" + std::to_string(i), {1, 1}));
    Frames(1);
    ExpectPlaced(*cells[0], {0, 0, 100, 50});
    ExpectPlaced(*cells[2], {220, 0, 100, 50});
    // A cell and its gap take 110 across and 55 down. The fourth child wraps to the second row,
    // and the seventh stands alone in the third.
    ExpectPlaced(*cells[3], {0, 55, 100, 50});
    ExpectPlaced(*cells[6], {0, 110, 100, 50});
    // Three cells and two gaps on each axis: 300 + 20 wide, 150 + 10 high. The last row counts in
    // full although it holds one cell.
    EXPECT_NEAR(grid.PreferredSize(0), 320, 1e-3f);
    EXPECT_NEAR(grid.PreferredSize(1), 160, 1e-3f);

    // From the lower right, filling columns first, centred in the box.
    grid.startCorner = GridLayout::Corner::LowerRight;
    // Children now run up a column before moving one column to the left, so child 1 is above child
    // 0 and child 3 starts the middle column.
    grid.startAxis = GridLayout::Axis::Vertical;
    grid.childAlignment = LayoutGroup::Alignment::MiddleCenter;
    LayoutRebuilder::RebuildNow(grid);
    // 3 columns by 3 rows: 320 x 160 centred leaves 90 and 170 on each side.
    ExpectPlaced(*cells[0], {90 + 220, 170 + 110, 100, 50});
    ExpectPlaced(*cells[1], {90 + 220, 170 + 55, 100, 50});
    ExpectPlaced(*cells[3], {90 + 110, 170 + 110, 100, 50});

    // Flexible: as many columns as the width holds.
    grid.constraint = GridLayout::Constraint::Flexible;
    grid.startCorner = GridLayout::Corner::UpperLeft;
    grid.startAxis = GridLayout::Axis::Horizontal;
    grid.childAlignment = LayoutGroup::Alignment::UpperLeft;
    box.SetSize({330, 500});
    // Three columns need 3 * 100 + 2 * 10 = 320 and a fourth would need 430, so 330 holds three
    // and child 3 wraps.
    LayoutRebuilder::RebuildNow(grid);
    ExpectPlaced(*cells[3], {0, 55, 100, 50});  // 3 columns of 110 fit in 330
}

TEST_F(LayoutTest, FitterGrowsWithItsContentWithoutBeingTold) {
    RectTransform& list = Box({300, 10});
    // Anchors and pivot both sit at the top, so a change of height moves the lower edge only.
    list.SetAnchors({0.5f, 1}, {0.5f, 1});
    list.pivot = {0.5f, 1};
    auto& layout = list.GetObject().AddComponent<VerticalLayout>();
    layout.padding = {0, 0, 10, 10};
    layout.spacing = 4;
    // The fitter takes its height from the layout on the same object, which adds up its rows. The
    // horizontal fit is left alone, so the width stays 300.
    list.GetObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Item(list, "a", {300, 100});
    Frames(1);
    // Padding 10 + 10 around one row of 100.
    EXPECT_NEAR(list.Size().y, 120, 1e-3f);

    // A new row is seen in the next frame's layout pass.
    RectTransform& b = Item(list, "b", {300, 60});
    Frames(1);
    // The second row adds its 60 and one spacing of 4. It starts at 10 + 100 + 4 = 114.
    EXPECT_NEAR(list.Size().y, 184, 1e-3f);
    ExpectPlaced(b, {0, 114, 300, 60});
    // Pinned at its top: it grows downward.
    glm::vec2 corners[4];
    // Corner 1 is on the top edge, and 2340 is the top of the canvas.
    list.CanvasCorners(corners);
    EXPECT_NEAR(corners[1].y, 2340, 1e-3f);

    // Hiding a row takes back its height and its spacing, again with no explicit mark.
    b.GetObject().SetActive(false);
    Frames(1);
    EXPECT_NEAR(list.Size().y, 120, 1e-3f);
}

TEST_F(LayoutTest, FitterTakesAGraphicsPreferredSize) {
    Image& image = MakeImage(canvas_->GetObject(), "icon", {10, 10});
    Sprite sprite;
    // The size is enough for a preferred size; no texture is set.
    sprite.size = {64, 48};
    image.SetSprite(sprite);
    auto& fitter = image.GetObject().AddComponent<ContentSizeFitter>();
    // No layout or layout element is present here, so the size comes from the image's sprite.
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Frames(1);
    EXPECT_EQ(image.Rect().Size(), glm::vec2(64, 48));
}

}  // namespace
}  // namespace nest
