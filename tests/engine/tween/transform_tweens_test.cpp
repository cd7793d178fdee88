// Tweens on real objects, stepped by the application's frame: every transform tween lands on its end,
// the shaped ones move as they should on the way, and a destroyed object ends its tweens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace nest {
namespace {

class TransformTweensTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        LoadScene(1);
    }
    Object& Make(std::string name = "o") {
        return GetApp().GetScenes().Current()->CreateObject(std::move(name));
    }
    Tweens& T() { return GetApp().GetTweens(); }
    /// Runs frames until `tween` ends (at most `limit`).
    void Finish(const TweenRef& tween, int limit = 600) {
        // The cap turns a tween that fails to end into a failed IsActive check in the caller
        // instead of a hang. Default frames are 1/60 s, so 600 of them are 10 s.
        for (int i = 0; i < limit && tween.IsActive(); ++i) Frames(1);
    }
};

// One row of the table below. `make` may start several tweens but must return the longest, because
// the test waits for that one before it runs `check`.
struct EndCase {
    const char* name;
    std::function<TweenRef(Tweens&, Object&)> make;
    std::function<void(Object&)> check;
};

TEST_F(TransformTweensTest, EveryTransformTweenLandsOnItsEnd) {
    // Values such as 0.3 and 0.7 have no exact float form, so start + (end - start) can miss them
    // by a bit. The checks use exact equality, which holds only if the last step writes the end
    // value itself.
    const glm::vec3 to{0.3f, -7.1f, 0.7f};
    // The lambdas hold `to` by reference, which works because they are called within this test.
    // Expected values follow from the start (1, 1, 2) set in the loop: the relative move ends on 1
    // + 0.1, four yoyo loops end back on 1, and a punch returns to where it began.
    const EndCase cases[] = {
        {"Move", [&](Tweens& t, Object& o) { return t.Move(o, to, 0.35f); },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localPosition, to); }},
        {"LocalMove", [&](Tweens& t, Object& o) { return t.LocalMove(o, to, 0.35f); },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localPosition, to); }},
        {"MoveX and MoveY",
         [&](Tweens& t, Object& o) {
             // MoveY ends at 0.2 s, before the returned MoveX at 0.35 s, so both are done when the
             // wait is over. Each must write its own axis alone: z is expected to stay 2.
             t.MoveY(o, to.y, 0.2f).SetEase(Ease::OutBack);
             return t.MoveX(o, to.x, 0.35f).SetEase(Ease::InOutElastic);
         },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localPosition, glm::vec3(to.x, to.y, 2)); }},
        {"LocalMoveX relative",
         [&](Tweens& t, Object& o) { return t.LocalMoveX(o, 0.1f, 0.35f).SetRelative(); },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localPosition.x, 1 + 0.1f); }},
        {"LocalMoveY yoyo",
         [&](Tweens& t, Object& o) { return t.LocalMoveY(o, 9, 0.1f).SetLoops(4, LoopType::Yoyo); },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localPosition.y, 1.0f); }},
        {"Scale", [&](Tweens& t, Object& o) { return t.Scale(o, 1.35f, 0.15f).SetEase(Ease::OutBack); },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localScale, glm::vec3(1.35f)); }},
        {"ScaleX and ScaleY",
         [&](Tweens& t, Object& o) {
             t.ScaleX(o, 0.3f, 0.2f);
             return t.ScaleY(o, 0.7f, 0.3f).SetEase(Ease::OutBounce);
         },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localScale, glm::vec3(0.3f, 0.7f, 1)); }},
        {"Jump", [&](Tweens& t, Object& o) { return t.Jump(o, to, 2.5f, 3, 0.4f); },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localPosition, to); }},
        {"Path",
         [&](Tweens& t, Object& o) {
             return t.Path(o, {{5, 1, 2}, {5, 5, 2}, to}, 0.4f, PathMode::Smooth);
         },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localPosition, to); }},
        {"Punch",
         [&](Tweens& t, Object& o) {
             return t.PunchPosition(o, {3, 3, 0}, 0.3f, 7, 0.5f);
         },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localPosition, glm::vec3(1, 1, 2)); }},
        {"PunchScale", [&](Tweens& t, Object& o) { return t.PunchScale(o, glm::vec3(0.4f), 0.3f); },
         [&](Object& o) { EXPECT_EQ(o.GetTransform().localScale, glm::vec3(1)); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = Make();
        // The start is set before the tween is made and differs from the default position, so a
        // tween that ignored the current value would show up in the relative, yoyo and punch
        // cases.
        o.GetTransform().localPosition = {1, 1, 2};
        TweenRef tween = c.make(T(), o);
        Finish(tween);
        EXPECT_FALSE(tween.IsActive());
        // Two frames more, so that a write arriving after the end would spoil the value before it
        // is checked.
        Frames(2);
        c.check(o);
    }
}

TEST_F(TransformTweensTest, RotationsAboutZ) {
    Object& parent = Make("parent");
    parent.GetTransform().SetLocalEulerZ(30);
    Object& child = parent.CreateChild("child");
    // The target angle is local: 45 under a parent turned by 30 makes the 75 that EulerZ, a world
    // angle, reports below.
    T().LocalRotate(child, {0, 0, 45}, 0.2f);
    Object& spinner = Make("spinner");
    // Three restarting loops of 0.2 s last 0.6 s, so waiting for this one also covers the child's
    // 0.2 s turn. Adding the loops up would give 270 instead of 90.
    TweenRef spin =
        T().LocalRotate(spinner, {0, 0, 90}, 0.2f).SetRelative().SetLoops(3).SetEase(Ease::Linear);
    Finish(spin);
    EXPECT_NEAR(child.GetTransform().EulerZ(), 75, 1e-3);
    EXPECT_NEAR(spinner.GetTransform().EulerZ(), 90, 1e-3) << "each loop restarts from the same start";

    // Rotate takes a world angle, so the local rotation has to become -20 - 30 = -50. The check
    // below reads it from the quaternion, in radians, hence the conversion.
    T().Rotate(child, {0, 0, -20}, 0.2f);
    Frames(30);
    EXPECT_NEAR(child.GetTransform().EulerZ(), -20, 1e-3);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(child.GetTransform().localRotation)).z, -50, 1e-3);

    Object& wobble = Make("wobble");
    TweenRef punch = T().PunchRotation(wobble, {0, 0, 25}, 0.5f).SetEase(Ease::Linear);
    float widest = 0;
    // The swing has to be sampled every frame, as the end value is 0 again. The widest sample
    // shows that the punch really moved, past 15, without going beyond its strength of 25.
    for (int i = 0; i < 60 && punch.IsActive(); ++i) {
        Frames(1);
        widest = std::max(widest, std::abs(wobble.GetTransform().EulerZ()));
    }
    EXPECT_GT(widest, 15);
    EXPECT_LE(widest, 25.01f);
    EXPECT_NEAR(wobble.GetTransform().EulerZ(), 0, 1e-4);
}

TEST_F(TransformTweensTest, ShapedTweensOnTheWay) {
    // One jump: at half time it is midway along, `power` above the line.
    Object& jumper = Make("jumper");
    // The linear ease makes half the time half the distance: 30 frames are 0.5 s, giving x = 5 at
    // the top of the arc, y = 4.
    T().Jump(jumper, {10, 0, 0}, 4, 1, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(jumper.GetTransform().localPosition.x, 5, 1e-3);
    EXPECT_NEAR(jumper.GetTransform().localPosition.y, 4, 1e-3);

    // A linear path keeps an even speed: a quarter of the time is a quarter of the length.
    Object& walker = Make("walker");
    // The legs are 10 and 30 long, 40 in total. After 15 frames the walker has covered 10 and
    // stands at the corner; after 30 it has covered 20, which is y = 10. Giving both legs equal
    // time would put it at x = 5 after 15 frames.
    T().Path(walker, {{10, 0, 0}, {10, 30, 0}}, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(walker.GetTransform().localPosition.x, 10, 1e-3);
    EXPECT_NEAR(walker.GetTransform().localPosition.y, 0, 1e-3);
    Frames(15);
    EXPECT_NEAR(walker.GetTransform().localPosition.y, 10, 1e-3);

    // A smooth path passes through its points and curves between them.
    Object& glider = Make("glider");
    // Straight legs would keep x at 10 all along the second one. At three quarters of the time the
    // curve must bulge past 10.1, which tells the smooth mode from the linear one.
    T().Path(glider, {{10, 0, 0}, {10, 10, 0}}, 1.0f, PathMode::Smooth).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(glider.GetTransform().localPosition.x, 10, 0.05f);
    EXPECT_NEAR(glider.GetTransform().localPosition.y, 0, 0.05f);
    Frames(15);
    EXPECT_GT(glider.GetTransform().localPosition.x, 10.1f);
}

TEST_F(TransformTweensTest, WorldMovesUnderAMovedParent) {
    Object& parent = Make("parent");
    parent.GetTransform().localPosition = {100, 0, 0};
    parent.GetTransform().localScale = glm::vec3(2);
    Object& child = parent.CreateChild("child");
    // The end is a world position, turned into the parent's space: (110 - 100) / 2 = 5 and 20 / 2
    // = 10. For the second child, world x 90 likewise means a local x of -5.
    T().Move(child, {110, 20, 0}, 0.2f);
    T().MoveX(parent.CreateChild("other"), 90, 0.2f);
    Frames(20);
    EXPECT_EQ(child.GetTransform().localPosition, glm::vec3(5, 10, 0));
    EXPECT_NEAR(parent.Children()[1]->GetTransform().Position().x, 90, 1e-4);
}

TEST_F(TransformTweensTest, SizeOfARectangle) {
    Object& panel = Make("panel");
    auto& rect = panel.AddComponent<RectTransform>();
    rect.sizeDelta = {100, 50};
    TweenRef grow = T().Size(rect, {300, 80}, 0.3f).SetEase(Ease::OutBack);
    Frames(5);
    EXPECT_GT(rect.sizeDelta.x, 100);
    // The tween was made on the component, yet killing by its object reaches it. With `true` it
    // lands on its end first, so the size is exact although only 5 frames have run.
    T().KillTarget(panel, true);
    EXPECT_EQ(rect.sizeDelta, glm::vec2(300, 80));
    EXPECT_FALSE(grow.IsActive());

    TweenRef shrink = T().Size(rect, {10, 10}, 0.3f);
    // Just the component is destroyed and the panel stays, so the tween must watch the component
    // and not merely the object. `rect` is not to be used from here on.
    Destroy(rect);
    Frames(1);
    EXPECT_FALSE(shrink.IsActive()) << "ends with the component it writes to";
}

TEST_F(TransformTweensTest, DestroyedObjectEndsItsTweensSilently) {
    Object& piece = Make("piece");
    // Taken while the piece lives: the reference `piece` dangles once the object is freed, whereas
    // the handle can still be passed to KillTarget at the end.
    const Handle<Object> pieceHandle = piece;
    Object& other = Make("other");
    std::vector<std::string> journal;
    auto note = [&](std::string line) { return [&journal, line] { journal.push_back(line); }; };
    TweenRef pop = T().Scale(piece, 2.0f, 1.0f).OnComplete(note("complete")).OnKill(note("kill"));
    // Destroyed inside a callback of another tween on it: that one stops too.
    T().LocalMoveX(piece, 5, 1.0f)
        .OnUpdate([&] {
            if (piece.GetTransform().localPosition.x > 1) Destroy(piece);
        })
        .OnKill(note("move kill"));
    // One part moves `other`, which stays alive, but the later part targets the piece. Losing that
    // target ends the sequence as a whole.
    SequenceRef seq =
        T().Sequence().Append(T().Move(other, {1, 0, 0}, 0.2f)).Append(T().Scale(piece, 3, 0.5f));
    seq.OnComplete(note("sequence complete")).OnKill(note("sequence kill"));
    Frames(30);  // the piece is freed at the end of its frame: a write after it would be caught
    EXPECT_FALSE(pop.IsActive());
    EXPECT_FALSE(seq.IsActive());
    // A lost target runs neither OnComplete nor OnKill. An explicit Kill does run OnKill, so
    // cleanup placed there is not reached when the object is destroyed.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(T().Count(), 0u);
    T().KillTarget(pieceHandle);  // a target already gone is fine too
}

TEST_F(TransformTweensTest, FrameStepsGameTimeAndUnscaledTime) {
    Object& o = Make();
    TweenRef scaled = T().LocalMoveX(o, 10, 0.5f);
    TweenRef unscaled = T().LocalMoveY(o, 10, 0.5f).SetUpdate();
    GetApp().GetClock().timeScale = 0;
    // 40 frames are about 0.67 s of real time, enough for the unscaled 0.5 s move, while game time
    // stands still. Later, at scale 2, 15 frames of 1/60 s make the full 0.5 s for the other.
    Frames(40);
    EXPECT_EQ(o.GetTransform().localPosition, glm::vec3(0, 10, 0));
    EXPECT_TRUE(scaled.IsPlaying());
    GetApp().GetClock().timeScale = 2;
    Frames(15);
    EXPECT_EQ(o.GetTransform().localPosition.x, 10);
}

TEST_F(TransformTweensTest, ExceptionsFromCallbacksAreLoggedAndTheFrameGoesOn) {
    Object& o = Make();
    ExpectError("broken callback");
    bool later = false;
    T().LocalMoveX(o, 1, 0.1f).OnComplete([] { throw std::runtime_error("broken callback"); });
    // Made after the throwing tween and due in the same frame, so it completes only if the update
    // carries on past the exception.
    T().LocalMoveY(o, 1, 0.1f).OnComplete([&] { later = true; });
    Frames(10);
    EXPECT_TRUE(GetApp().GetLog().TakeUnmetExpectations().empty()) << "the exception was logged";
    EXPECT_TRUE(later);
    EXPECT_EQ(o.GetTransform().localPosition, glm::vec3(1, 1, 0));
}

}  // namespace
}  // namespace nest
