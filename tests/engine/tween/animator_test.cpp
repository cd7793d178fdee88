// Clips and the animator's small state machine, played by the application's frames in game time.
#include "engine/tween/animator.h"

#include <gtest/gtest.h>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"

namespace nest {
namespace {

// The keys are given in the order 1, 0, 2 seconds, so sampling depends on the track sorting them.
// A key's ease shapes the segment that starts at it: InQuad on the key at 1 gives 10 + 10 * 0.5 *
// 0.5 = 12.5 at 1.5 s, where a linear segment would give 15. Times outside the keys hold the
// nearest end value.
TEST(ClipTrackTest, SamplesBetweenKeysWithEachKeysEasing) {
    const ClipTrack<float> track({{1.0f, 10.0f, Ease::InQuad}, {0.0f, 0.0f}, {2.0f, 20.0f}});
    EXPECT_EQ(track.Length(), 2.0f);
    EXPECT_EQ(track.Sample(-1), 0.0f);
    EXPECT_FLOAT_EQ(track.Sample(0.5f), 5.0f) << "keys are sorted; the first segment is linear";
    EXPECT_FLOAT_EQ(track.Sample(1.5f), 12.5f) << "the second eases in";
    EXPECT_EQ(track.Sample(1.0f), 10.0f);
    EXPECT_EQ(track.Sample(3.0f), 20.0f);
}

class AnimatorTest : public testing::AppTest {
protected:
    // With no Play call the animator begins in `closed`, the first clip added. OnTrigger takes
    // clip, trigger, next clip, so the trigger `open` leads to the clip `opening`, and AfterEnd
    // carries that on to the clip `open`.
    void SetUp() override {
        AppTest::SetUp();
        LoadScene(1);
        object = &GetApp().GetScenes().Current()->CreateObject("chest");
        animator = &object->AddComponent<Animator>();
        // Closed sits still; opening lifts and grows the lid, fading a glow in; open bobs forever.
        animator->AddClip(AnimationClip("closed").Scale({{0, glm::vec3(1)}}))
            .AddClip(AnimationClip("opening")
                         .LocalPosition({{0, {0, 0, 0}}, {0.5f, {0, 10, 0}, Ease::OutQuad}})
                         .Scale({{0, glm::vec3(1)}, {0.5f, glm::vec3(2)}})
                         .RotationZ({{0, 0}, {0.5f, 90}})
                         .Property([this](float v) { glow = v; }, {{0, 0}, {0.25f, 1}}))
            .AddClip(AnimationClip("open", true)
                         .LocalPosition({{0, {0, 10, 0}}, {1, {0, 12, 0}}, {2, {0, 10, 0}}}))
            .AddClip(AnimationClip("shake").RotationZ({{0, -5}, {0.2f, 5}}))
            .OnTrigger("closed", "open", "opening")
            .AfterEnd("opening", "open")
            .OnBool("", "locked", true, "closed")
            .AfterEnd("shake", "closed");
    }
    glm::vec3 Position() const { return object->GetTransform().localPosition; }

    Object* object = nullptr;
    Animator* animator = nullptr;
    float glow = 0;
};

TEST_F(AnimatorTest, TriggersBoolsAndClipEndsMoveBetweenClips) {
    Frames(10);
    EXPECT_EQ(animator->CurrentClip(), "closed");

    animator->SetTrigger("open");
    Frames(1);
    EXPECT_EQ(animator->CurrentClip(), "opening");
    animator->SetTrigger("open");  // unused while opening: kept for a later move
    Frames(15, 0.02f);             // 0.3 s: the glow is full, the lid on its way
    EXPECT_EQ(glow, 1.0f);
    EXPECT_GT(Position().y, 5);
    EXPECT_LT(Position().y, 10);
    // About 0.2 s of the clip remains, 10 frames, so 20 is just a cap against hanging. Stepping
    // one frame at a time stops on the frame of the move, before the open clip's bobbing changes
    // y.
    for (int i = 0; i < 20 && animator->CurrentClip() == "opening"; ++i) Frames(1, 0.02f);
    EXPECT_EQ(animator->CurrentClip(), "open");
    EXPECT_EQ(Position(), glm::vec3(0, 10, 0)) << "a move shows the new clip's first frame";
    EXPECT_EQ(object->GetTransform().localScale, glm::vec3(2)) << "tracks a clip lacks keep their values";

    // 3 s wraps to 1 s in the loop, the key at y = 12. The tolerance covers a frame of drift, 2 *
    // 0.02 = 0.04.
    Frames(150, 0.02f);  // 3 s into a 2 s loop
    EXPECT_NEAR(Position().y, 12, 0.05f);
    EXPECT_EQ(animator->CurrentClip(), "open");

    animator->SetBool("locked", true);
    // One move is made per frame: here the bool leaves `open`, next the kept trigger leaves
    // `closed`, then the bool, still set, brings it back.
    Frames(1);
    EXPECT_EQ(animator->CurrentClip(), "closed");
    Frames(1);
    EXPECT_EQ(animator->CurrentClip(), "opening") << "the kept trigger moves it once back in closed";
    Frames(1);
    EXPECT_EQ(animator->CurrentClip(), "closed") << "a bool from any clip holds while it is set";
    Frames(5);
    EXPECT_EQ(animator->CurrentClip(), "closed") << "and does not re-enter its own clip";
    EXPECT_TRUE(animator->GetBool("locked"));
}

TEST_F(AnimatorTest, PlayShowsTheFirstFrameAtOnceAndClipsRunInGameTime) {
    Frames(1);
    // No frame runs between Play and the check, so Play itself must write the pose of time 0.
    animator->Play("shake");
    EXPECT_NEAR(object->GetTransform().EulerZ(), -5, 1e-4);
    GetApp().GetClock().timeScale = 0;
    Frames(30);
    EXPECT_EQ(animator->CurrentClip(), "shake");
    EXPECT_EQ(animator->ClipTime(), 0);
    GetApp().GetClock().timeScale = 1;
    // 0.12 s of 0.2 s: -5 + 10 * 0.6 = 1. Five more frames make 0.22 s, past the clip's end, so
    // AfterEnd moves on to `closed`.
    Frames(6, 0.02f);
    EXPECT_NEAR(object->GetTransform().EulerZ(), 1, 1e-3);
    Frames(5, 0.02f);
    EXPECT_EQ(animator->CurrentClip(), "closed");

    ExpectError("no clip named");  // an unknown name is the author's mistake: logged, nothing changes
    animator->Play("missing");
    EXPECT_TRUE(GetApp().GetLog().TakeUnmetExpectations().empty());
    EXPECT_EQ(animator->CurrentClip(), "closed");
}

}  // namespace
}  // namespace nest
