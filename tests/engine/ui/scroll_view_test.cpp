// Scrolling: the rubber band and spring of an overscrolled list, gliding with inertia, and a
// scroll view driven by drags and by ScrollTo, all at a fixed frame time.
#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_motion.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

namespace nest {
namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(ScrollMotionTest, DragsPastTheEndGiveLessAndLessGround) {
    ScrollMotion motion;
    // The range is -500..0; the view is 1000 long.
    EXPECT_EQ(motion.DragTo(-200, -500, 0, 1000), -200);
    float previous = 0;
    for (float past : {50.0f, 100.0f, 400.0f, 2000.0f, 20000.0f}) {
        const float at = motion.DragTo(past, -500, 0, 1000);
        EXPECT_GT(at, previous);
        EXPECT_LT(at, past);
        EXPECT_LT(at, 1000);                                              // never more than a view's length
        EXPECT_EQ(motion.DragTo(-500 - past, -500, 0, 1000), -500 - at);  // the same at the other end
        previous = at;
    }
    EXPECT_NEAR(motion.DragTo(100, -500, 0, 1000), (1 - 1 / (100 * 0.55f / 1000 + 1)) * 1000, 1e-3f);

    motion.bounds = ScrollMotion::Bounds::Clamped;
    EXPECT_EQ(motion.DragTo(100, -500, 0, 1000), 0);
    motion.bounds = ScrollMotion::Bounds::Unrestricted;
    EXPECT_EQ(motion.DragTo(100, -500, 0, 1000), 100);
}

TEST(ScrollMotionTest, AGlideKeepsTheDecelerationRateOfItsSpeedEachSecondThenStops) {
    ScrollMotion motion;
    float position = 0, velocity = 1000;
    for (int i = 0; i < 60; ++i) motion.Step(position, velocity, -1e6f, 1e6f, kDt);
    EXPECT_NEAR(velocity, 135, 0.5f);
    // The distance is the integral of the decaying speed.
    EXPECT_NEAR(position, (1000 - 135) / -std::log(0.135f), 10);
    int frames = 60;
    while (velocity != 0 && frames < 1000) {
        motion.Step(position, velocity, -1e6f, 1e6f, kDt);
        ++frames;
    }
    EXPECT_LT(frames, 300);  // below 1 unit a second it stops
    const float rest = position;
    motion.Step(position, velocity, -1e6f, 1e6f, kDt);
    EXPECT_EQ(position, rest);

    motion.inertia = false;
    velocity = 1000;
    motion.Step(position, velocity, -1e6f, 1e6f, kDt);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(position, rest);
}

TEST(ScrollMotionTest, OverscrollSpringsBackWithoutOvershootAndLands) {
    for (const float elasticity : {0.1f, 0.3f}) {
        ScrollMotion motion;
        motion.elasticity = elasticity;
        float position = 100, velocity = 0;  // 100 past the top end (0)
        float previous = position;
        float t = 0;
        float halfWay = -1;
        for (int i = 0; i < 240; ++i) {
            motion.Step(position, velocity, -500, 0, kDt);
            t += kDt;
            EXPECT_GE(position, 0);
            EXPECT_LE(position, previous);
            if (halfWay < 0 && position <= 50) halfWay = t;
            previous = position;
        }
        // Half the overscroll is gone after about the elasticity's time.
        EXPECT_GT(halfWay, 0.6f * elasticity) << elasticity;
        EXPECT_LT(halfWay, 1.2f * elasticity) << elasticity;
        EXPECT_EQ(position, 0);
        EXPECT_EQ(velocity, 0);
    }

    // A fling through the end runs on a little, then comes back to it exactly.
    ScrollMotion motion;
    float position = -50, velocity = 2000;
    float furthest = position;
    for (int i = 0; i < 240; ++i) {
        motion.Step(position, velocity, -500, 0, kDt);
        furthest = std::max(furthest, position);
    }
    EXPECT_GT(furthest, 0);
    EXPECT_LT(furthest, 100);
    EXPECT_EQ(position, 0);
}

class ScrollViewTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas& canvas = MakeCanvas();
        Image& viewport = MakeImage(canvas.GetObject(), "list", {600, 600});
        viewport.GetObject().AddComponent<RectMask>();
        content_ = &MakeRect(viewport.GetObject(), "content", {0, 0});
        content_->SetAnchors({0, 1}, {1, 1});
        content_->pivot = {0.5f, 1};
        content_->sizeDelta = {0, 3000};
        scroll_ = &viewport.GetObject().AddComponent<ScrollView>();
        scroll_->content = content_;
        scroll_->OnValueChanged.Add(*scroll_, [this](glm::vec2 v) { reported_.push_back(v); });
        Frames(1);
    }
    /// Drags by `units` of canvas y over `steps` frames, starting past the drag threshold.
    void Drag(float units, int steps) {
        glm::vec2 at = Px({540, 1170});
        Down(at);
        MoveTo(at + glm::vec2(0, units > 0 ? -12.0f : 12.0f));  // begins the drag
        at += glm::vec2(0, units > 0 ? -12.0f : 12.0f);
        Frames(1);
        for (int i = 0; i < steps; ++i) {
            at.y -= units * 0.5f / static_cast<float>(steps);
            MoveTo(at);
            Frames(1, kDt);
        }
        Up(at);
    }

    RectTransform* content_ = nullptr;
    ScrollView* scroll_ = nullptr;
    std::vector<glm::vec2> reported_;
};

TEST_F(ScrollViewTest, AFlingGlidesOnAndStopsInside) {
    EXPECT_EQ(scroll_->NormalizedPosition(), glm::vec2(0, 1));  // the top
    Drag(400, 5);
    EXPECT_NEAR(content_->anchoredPosition.y, 400, 1e-3f);
    Frames(1, kDt);  // the release
    const float released = content_->anchoredPosition.y;
    EXPECT_GT(scroll_->Velocity().y, 1000);
    float speed = scroll_->Velocity().y;
    for (int i = 0; i < 30; ++i) {
        Frames(1, kDt);
        EXPECT_LE(scroll_->Velocity().y, speed);
        speed = scroll_->Velocity().y;
    }
    EXPECT_GT(content_->anchoredPosition.y, released + 200);
    Frames(300, kDt);
    EXPECT_EQ(scroll_->Velocity().y, 0);
    const float y = scroll_->NormalizedPosition().y;
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 1);
    ASSERT_FALSE(reported_.empty());
    EXPECT_EQ(reported_.back(), scroll_->NormalizedPosition());
}

TEST_F(ScrollViewTest, PullingPastTheTopStretchesThenSpringsBack) {
    Drag(-200, 4);
    const float pulled = content_->anchoredPosition.y;
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -200);  // the rubber band gives less than the pointer moved
    Frames(60, kDt);
    EXPECT_NEAR(content_->anchoredPosition.y, 0, 1e-3f);
    EXPECT_EQ(scroll_->Velocity().y, 0);
    EXPECT_NEAR(scroll_->NormalizedPosition().y, 1, 1e-6f);
}

TEST_F(ScrollViewTest, ScrollToEasesToThePositionAndATouchStopsIt) {
    scroll_->ScrollTo({0, 0}, 0.5f);
    Frames(15, kDt);
    const float midway = scroll_->NormalizedPosition().y;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.5f);  // easing out: more than half the way after half the time
    Frames(20, kDt);
    EXPECT_FALSE(scroll_->Animating());
    EXPECT_NEAR(content_->anchoredPosition.y, 2400, 1e-3f);
    EXPECT_EQ(scroll_->NormalizedPosition().y, 0);

    scroll_->ScrollTo({0, 1}, 0.5f);
    Frames(5, kDt);
    Down(Px({540, 1170}));
    Frames(1, kDt);
    const float stopped = content_->anchoredPosition.y;
    Frames(30, kDt);
    EXPECT_FALSE(scroll_->Animating());
    EXPECT_EQ(content_->anchoredPosition.y, stopped);

    scroll_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content_->anchoredPosition.y, 1800, 1e-3f);
}

}  // namespace
}  // namespace nest
