// Pointer input: what is hit first, what blocks and what lets hits through, capture, drags, the
// button's press, the world behind the UI, and the driver's list of targets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

namespace nest {
namespace {

using Log = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PointerLog;
using testing::TapLog;

/// A graphic that says something, as text would.
class Caption : public Image {
public:
    std::string text;
    std::string Label() const override { return text; }
};

class EventSystemTest : public testing::UiFixture {
protected:
    EventSystem& Events() { return GetApp().GetEventSystem(); }
    /// Names of the objects hit at a canvas point, front first.
    std::vector<std::string> HitsAt(glm::vec2 canvasPoint) {
        std::vector<std::string> names;
        for (const RaycastResult& r : Events().RaycastAll(Px(canvasPoint))) names.push_back(r.object->Name());
        return names;
    }
    PointerLog& Logged(Image& image) {
        auto& log = image.GetObject().AddComponent<PointerLog>();
        log.log = &log_;
        return log;
    }
    Button& MakeButton(Object& parent, const std::string& name, glm::vec2 size, glm::vec2 offset = {0, 0}) {
        Image& image = MakeImage(parent, name, size, offset);
        auto& button = image.GetObject().AddComponent<Button>();
        button.OnClick.Add(button, [this, name] { log_.push_back(name + ":click"); });
        return button;
    }
    Log log_;
};

TEST_F(EventSystemTest, HigherCanvasesAndLaterChildrenAreHitFirst) {
    Canvas& low = MakeCanvas("low", 1);
    Canvas& high = MakeCanvas("high", 5);
    MakeImage(low.GetObject(), "lowPanel", {400, 400});
    Image& highPanel = MakeImage(high.GetObject(), "highPanel", {400, 400});
    MakeImage(highPanel.GetObject(), "child", {100, 100});
    MakeImage(high.GetObject(), "sibling", {100, 100}, {150, 0});
    // A canvas nested in the low one draws and is hit above everything with its own order.
    Object& popupObject = low.GetObject().CreateChild("popup");
    popupObject.AddComponent<RectTransform>().Stretch();
    auto& popup = popupObject.AddComponent<Canvas>();
    popup.overrideSorting = true;
    popup.sortOrder = 10;
    MakeImage(popupObject, "popupPanel", {50, 50}, {150, 0});
    Frames(1);

    const glm::vec2 centre{540, 1170};
    EXPECT_THAT(HitsAt(centre), ElementsAre("child", "highPanel", "lowPanel"));
    EXPECT_THAT(HitsAt(centre + glm::vec2(150, 0)),
                ElementsAre("popupPanel", "sibling", "highPanel", "lowPanel"));

    high.SetEnabled(false);  // a closed screen takes no hits
    popup.sortOrder = -1;
    Frames(1);
    EXPECT_THAT(HitsAt(centre + glm::vec2(150, 0)), ElementsAre("lowPanel", "popupPanel"));

    low.SetEnabled(false);  // nor does what is nested in it
    EXPECT_THAT(HitsAt(centre), IsEmpty());
}

TEST_F(EventSystemTest, ACanvasMadeMovedOrDestroyedMidFrameIsHitAsItNowIs) {
    Canvas& low = MakeCanvas("low", 1);
    MakeImage(low.GetObject(), "lowPanel", {400, 400});
    Frames(1);
    const glm::vec2 centre{540, 1170};
    EXPECT_THAT(HitsAt(centre), ElementsAre("lowPanel"));

    Canvas* high = nullptr;
    {
        ConstructionScope scope(GetApp());  // scaled from its first fitting on
        high = &MakeCanvas("high", 5);
        MakeImage(high->GetObject(), "highPanel", {400, 400});
    }
    EXPECT_THAT(HitsAt(centre), ElementsAre("highPanel", "lowPanel"));
    // Under the low canvas it is drawn and hit as part of it, after its panel.
    high->GetObject().SetParent(&low.GetObject());
    EXPECT_THAT(HitsAt(centre), ElementsAre("highPanel", "lowPanel"));
    high->GetObject().SetSiblingIndex(0);
    EXPECT_THAT(HitsAt(centre), ElementsAre("lowPanel", "highPanel"));
    Destroy(high->GetObject());
    EXPECT_THAT(HitsAt(centre), ElementsAre("lowPanel"));
    Button& button = MakeButton(low.GetObject(), "late", {100, 100});
    ASSERT_EQ(Events().ListTargets().size(), 1u);
    EXPECT_EQ(Events().ListTargets()[0].name, "late");
    Destroy(button);
    EXPECT_THAT(Events().ListTargets(), IsEmpty());
}

TEST_F(EventSystemTest, GroupsMasksAndRaycastTargetDecideWhatBlocks) {
    Canvas& canvas = MakeCanvas();
    Button& below = MakeButton(canvas.GetObject(), "below", {600, 600});
    Image& ghost = MakeImage(canvas.GetObject(), "ghost", {600, 600});
    ghost.raycastTarget = false;
    Image& faded = MakeImage(canvas.GetObject(), "faded", {600, 600});
    auto& group = faded.GetObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Image& inside = MakeImage(faded.GetObject(), "inside", {100, 100});
    Frames(1);
    EXPECT_THAT(HitsAt({540, 1170}), ElementsAre("below"));  // the group lets its whole subtree through

    // A child group that ignores its parents blocks again.
    auto& own = inside.GetObject().AddComponent<CanvasGroup>();
    own.ignoreParentGroups = true;
    EXPECT_THAT(HitsAt({540, 1170}), ElementsAre("inside", "below"));
    Destroy(faded.GetObject());

    // A button behind a group that is not interactable still blocks, but does not click.
    auto& locked = below.GetObject().AddComponent<CanvasGroup>();
    locked.interactable = false;
    Tap(Px({540, 1170}));
    EXPECT_THAT(log_, IsEmpty());
    locked.interactable = true;
    Tap(Px({540, 1170}));
    EXPECT_THAT(log_, ElementsAre("below:click"));

    // Masks clip hits to their rectangle; nested masks intersect.
    Image& outer = MakeImage(canvas.GetObject(), "outer", {400, 400}, {0, 400});
    outer.raycastTarget = false;
    outer.GetObject().AddComponent<RectMask>();
    RectTransform& innerMask = MakeRect(outer.GetObject(), "innerMask", {400, 400}, {200, 0});
    innerMask.GetObject().AddComponent<RectMask>();
    MakeImage(innerMask.GetObject(), "content", {1000, 1000});
    Frames(1);
    EXPECT_THAT(HitsAt({540 + 100, 1570}), ElementsAre("content"));
    EXPECT_THAT(HitsAt({540 - 100, 1570}), IsEmpty());  // inside the outer mask only
    EXPECT_THAT(HitsAt({540 + 300, 1570}), IsEmpty());  // inside the inner mask only
}

TEST_F(EventSystemTest, HoleMaskPassesHitsInsideItsHole) {
    Canvas& screen = MakeCanvas("screen", 0);
    MakeButton(screen.GetObject(), "inHole", {200, 200}, {-200, 0});
    MakeButton(screen.GetObject(), "covered", {200, 200}, {200, 0});
    Canvas& tutorial = MakeCanvas("tutorial", 50);
    RectTransform& dimRect = MakeRect(tutorial.GetObject(), "dim", {0, 0});
    dimRect.Stretch();
    auto& dim = dimRect.GetObject().AddComponent<HoleMask>();
    Frames(1);
    dim.FocusOn(*CurrentScene().FindObject("inHole")->GetComponent<RectTransform>(), 10);
    EXPECT_EQ(dim.HoleRect(), glm::vec4(230, 1060, 450, 1280));

    Tap(Px({340, 1170}));
    Tap(Px({740, 1170}));
    EXPECT_THAT(log_, ElementsAre("inHole:click"));

    // A circular hole lets the corners of its square through no more.
    dim.shape = HoleMask::Shape::Circle;
    dim.holeCenter = {340, 1170};
    dim.holeSize = {200, 200};
    EXPECT_THAT(HitsAt({340 + 60, 1170 + 60}), ElementsAre("inHole"));
    EXPECT_THAT(HitsAt({340 + 90, 1170 + 90}), ElementsAre("dim", "inHole"));
}

TEST_F(EventSystemTest, ThePressedObjectKeepsThePointer) {
    Canvas& canvas = MakeCanvas();
    Logged(MakeImage(canvas.GetObject(), "a", {200, 200}, {-300, 0}));
    Logged(MakeImage(canvas.GetObject(), "b", {200, 200}, {300, 0}));
    Frames(1);

    // Pressed on a, moved onto b (in small steps, under the drag threshold from the press)...
    Down(Px({240, 1170}));
    Frames(1);
    MoveTo(Px({250, 1170}));
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("a:down"));
    // ... and released over b: a hears the release, nobody clicks.
    Up(Px({840, 1170}));
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("a:down", "a:begin", "a:drag", "a:up", "a:end"));

    // Released back over a after wandering: a click.
    log_.clear();
    Down(Px({240, 1170}));
    MoveTo(Px({840, 1170}));
    MoveTo(Px({245, 1170}));
    Up(Px({245, 1170}));
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:click", "a:end"));
}

TEST_F(EventSystemTest, AMoveBeyondTheThresholdTurnsAPressIntoADragOfTheParent) {
    Canvas& canvas = MakeCanvas();
    Logged(MakeImage(canvas.GetObject(), "list", {800, 800}));
    Image& row = MakeImage(*CurrentScene().FindObject("list"), "row", {600, 100});
    row.GetObject().AddComponent<TapLog>().log = &log_;
    Frames(1);
    Events().dragThreshold = 10;  // pixels

    Down(Px({540, 1170}));
    MoveTo(Px({540, 1170}) + glm::vec2(0, 9));
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("row:down"));

    MoveTo(Px({540, 1170}) + glm::vec2(0, 12));
    Frames(1);
    // The row lets go (no click later); the list drags.
    EXPECT_THAT(log_, ElementsAre("row:down", "list:begin", "row:up", "list:drag"));
    // Nobody holds the press any more, so the release only ends the drag.
    Up(Px({540, 1170}));
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("row:down", "list:begin", "row:up", "list:drag", "list:drag", "list:end"));
}

TEST_F(EventSystemTest, ButtonSinksWhileHeldAndIsNotPressedWhenItsListIsDragged) {
    Canvas& canvas = MakeCanvas();
    Image& viewportImage = MakeImage(canvas.GetObject(), "viewport", {600, 600});
    viewportImage.GetObject().AddComponent<RectMask>();
    RectTransform& content = MakeRect(viewportImage.GetObject(), "content", {600, 1500});
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 1500};
    auto& scroll = viewportImage.GetObject().AddComponent<ScrollView>();
    scroll.content = &content;
    Button& button = MakeButton(content.GetObject(), "play", {300, 120}, {0, 450});  // mid-view
    RectTransform& face = MakeRect(button.GetObject(), "face", {300, 120}, {0, 10});
    button.visual = &face;
    button.OnPressed.Add(button, [this] { log_.push_back("play:pressed"); });
    Frames(1);

    // Held: the face sinks and darkens; off the button it comes back up.
    Down(Px({540, 1170}));
    Frames(1);
    EXPECT_TRUE(button.IsHeld());
    EXPECT_EQ(face.anchoredPosition.y, 10 - button.pressDepth);
    EXPECT_EQ(face.GetObject().GetComponent<CanvasGroup>()->tint, button.pressedTint);
    Up(Px({540, 1170}));
    Frames(1);
    EXPECT_FALSE(button.IsHeld());
    EXPECT_EQ(face.anchoredPosition.y, 10);
    EXPECT_EQ(face.GetObject().GetComponent<CanvasGroup>()->tint, glm::vec3(1));
    EXPECT_THAT(log_, ElementsAre("play:pressed", "play:click"));

    // Dragging from the button scrolls the list; the button lets go and never clicks.
    log_.clear();
    Down(Px({540, 1170}));
    Frames(1);
    for (int step = 1; step <= 5; ++step) {
        MoveTo(Px({540, 1170 + 20.0f * step}));
        Frames(1);
    }
    EXPECT_FALSE(button.IsHeld());
    EXPECT_TRUE(scroll.Dragging());
    // The list follows the pointer from where the drag began, one step in.
    EXPECT_NEAR(content.anchoredPosition.y, 80, 1e-3f);
    Up(Px({540, 1270}));
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("play:pressed"));
}

TEST_F(EventSystemTest, WorldObjectsGetWhatTheUiDoesNotCover) {
    Object& cameraObject = CurrentScene().CreateObject("camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 10;  // 20 units tall over 1170 pixels
    cameraObject.GetTransform().localPosition = {0, 0, 10};
    Object& piece = CurrentScene().CreateObject("piece");
    piece.AddComponent<BoxCollider>().size = {2, 2, 0};  // a flat card
    piece.AddComponent<PointerLog>().log = &log_;
    Canvas& canvas = MakeCanvas();
    Image& panel = MakeImage(canvas.GetObject(), "panel", {1080, 300});
    panel.Rect().SetAnchors({0, 0}, {1, 0});
    panel.Rect().pivot = {0.5f, 0};
    panel.Rect().anchoredPosition = {0, 0};
    Frames(1);

    const glm::vec2 middle{270, 585};
    EXPECT_FALSE(Events().IsPointerOverUI(middle));
    Down(middle);
    Frames(1);
    const PointerEventData* pointer = Events().Pointer(0);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->pressCamera.Get(), &camera);
    EXPECT_NEAR(pointer->pressWorldPoint.z, 0, 1e-4f);
    // Captured: the release over the panel still goes to the piece, without a click.
    Up({270, 1100});
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("piece:down", "piece:begin", "piece:drag", "piece:up", "piece:end"));

    // The panel covers the world: with the piece under it, a tap there reaches only the UI.
    log_.clear();
    piece.GetTransform().localPosition = {0, -8.5f, 0};  // 8.5 of 10 half-heights down: 1082 px
    EXPECT_TRUE(Events().IsPointerOverUI({270, 1082}));
    Tap({270, 1082});
    EXPECT_THAT(log_, IsEmpty());
    panel.GetObject().SetActive(false);
    Tap({270, 1082});
    EXPECT_THAT(log_, ElementsAre("piece:down", "piece:up", "piece:click"));
}

TEST_F(EventSystemTest, TargetsAreWhatATapWouldReach) {
    Object& cameraObject = CurrentScene().CreateObject("camera");
    cameraObject.AddComponent<Camera>().orthographicSize = 10;
    cameraObject.GetTransform().localPosition = {0, 0, 10};
    Object& tile = CurrentScene().CreateObject("tile");
    tile.AddComponent<BoxCollider>().size = {1, 1, 0};
    tile.GetTransform().localPosition = {0, 5, 0};
    tile.AddComponent<TapLog>();

    Canvas& canvas = MakeCanvas();
    Button& play = MakeButton(canvas.GetObject(), "play", {300, 120}, {0, -600});
    Caption& label = play.GetObject().CreateChild("label").AddComponent<Caption>();
    label.text = "Play";
    label.raycastTarget = false;
    Button& off = MakeButton(canvas.GetObject(), "disabled", {300, 120}, {0, -800});
    off.interactable = false;
    MakeButton(canvas.GetObject(), "hidden", {300, 120}, {0, -400});
    MakeImage(canvas.GetObject(), "cover", {400, 200}, {0, -400});  // lies over "hidden"
    MakeButton(canvas.GetObject(), "offscreen", {300, 120}, {2000, 0});
    Frames(1);

    const auto targets = Events().ListTargets();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].name, "play");
    EXPECT_EQ(targets[0].text, "Play");
    EXPECT_EQ(targets[0].position, Px({540, 1170 - 600}));
    EXPECT_FALSE(targets[0].world);
    EXPECT_EQ(targets[1].name, "tile");
    EXPECT_TRUE(targets[1].world);
    EXPECT_NEAR(targets[1].position.x, 270, 1e-3f);
    EXPECT_NEAR(targets[1].position.y, 585 - 5 * 58.5f, 1e-3f);
}

}  // namespace
}  // namespace nest
