// Tweens, sequences and delayed calls on stand-in targets: a value behind a getter and a setter,
// tied to a Lifetime, which is what object handles watch.
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nest {
namespace {

// Drives a Tweens object directly, with no application or scene, so each test picks its own step
// length and can look at values between updates.
class TweensTest : public ::testing::Test {
protected:
    /// A float owned by `life`; the setter fails the test if it runs once the owner is gone.
    struct Target {
        Lifetime life;
        float value = 0;
        // Counts setter calls, which shows a repeated step that the value alone might hide.
        int writes = 0;
        Watch GetWatch() const { return life.GetWatch(); }
    };

    // The getter and setter hold the target by reference, so it must stay in place for as long as
    // they may be called. SetTarget ties the tween to the target, which lets KillTarget find it
    // and an ended `life` stop it.
    TweenRef Tween(Target& t, float end, float duration) {
        return tweens
            .To([&t] { return t.value; },
                [&t](float v) {
                    EXPECT_TRUE(t.life.Alive()) << "written after its owner ended";
                    t.value = v;
                    ++t.writes;
                },
                end, duration)
            .SetTarget(t);
    }
    // Passes the same step as game time and as unscaled time. A test that needs the two to differ
    // calls Update itself.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) tweens.Update(dt, dt);
    }
    void Note(const std::string& line) { journal.push_back(line); }
    // The callback keeps its own copy of the line, since it runs long after the argument is gone.
    auto Noter(std::string line) {
        return [this, line] { Note(line); };
    }

    Tweens tweens;
    Target a, b;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

// `expected` is the value after the last loop: the end value for Restart and for an odd number of
// Yoyo loops, the start value for an even number.
struct LoopCase {
    int loops;
    LoopType type;
    float dt;
    float expected;
};

TEST_F(TweensTest, LoopsLandExactlyOnTheirEnd) {
    // 0.3 + (1.35 - 0.3) and 1.35 + (0.3 - 1.35) both miss in floats; so do these durations and steps.
    const LoopCase cases[] = {
        {1, LoopType::Restart, 1 / 60.0f, 1.35f}, {3, LoopType::Restart, 0.07f, 1.35f},
        {2, LoopType::Yoyo, 1 / 60.0f, 0.3f},     {3, LoopType::Yoyo, 0.07f, 1.35f},
        {4, LoopType::Yoyo, 0.5f, 0.3f},          {5, LoopType::Restart, 10.0f, 1.35f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.loops << " loops, yoyo " << (c.type == LoopType::Yoyo) << ", dt " << c.dt);
        // The same target serves every case, so its start must be put back, or the next tween
        // would begin where the last one ended.
        a.value = 0.3f;
        int steps = 0, completes = 0;
        TweenRef t = Tween(a, 1.35f, 0.3f)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(c.loops, c.type)
                         .OnStepComplete([&] { ++steps; })
                         .OnComplete([&] { ++completes; });
        // With steps of 0.5 s and loops of 0.3 s, the second step, from 0.5 to 1.0, crosses the
        // loop ends at 0.6 and 0.9. The 10 s step crosses five at once. The step count must still
        // equal the number of loops.
        for (int i = 0; i < 1000 && t.IsActive(); ++i) Frames(1, c.dt);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(a.value, c.expected);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        Frames(3);
        EXPECT_EQ(a.value, c.expected);
    }
}

TEST_F(TweensTest, EveryLoopOfABigStepEndsOnItsEndValue) {
    // One step that crosses three loops: each OnStepComplete sees its own loop's end.
    std::vector<float> seen;
    // The callback reads the live value, so each loop's end has to be written before its callback
    // runs. Writing just once after the whole step would record 1, 1, 1.
    Tween(a, 1.0f, 0.1f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { seen.push_back(a.value); });
    Frames(1, 1.0f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.0f, 1.0f}));
}

TEST_F(TweensTest, ZeroDurationCompletesOnceInItsFirstStep) {
    int starts = 0, completes = 0, kills = 0, calls = 0;
    TweenRef t = Tween(a, 5.0f, 0).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    TweenRef call = tweens.DelayedCall(0, [&] { ++calls; });
    // Even a tween of no length does nothing when it is made: the value changes in the first
    // update, which leaves the caller time to chain options and callbacks.
    EXPECT_EQ(a.value, 0);
    EXPECT_TRUE(t.IsActive());
    // A step of zero time is enough to complete it, so zero-length tweens also finish while no
    // time passes.
    Frames(1, 0.0f);
    EXPECT_EQ(a.value, 5.0f);
    EXPECT_EQ((std::vector{starts, completes, kills, calls}), (std::vector{1, 1, 1, 1}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(call.IsActive());
    Frames(3);
    EXPECT_EQ((std::vector{starts, completes, kills, calls}), (std::vector{1, 1, 1, 1}));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweensTest, SelfKillInsideItsCallbacks) {
    // In OnUpdate: stops where it is, OnKill once, no OnComplete.
    TweenRef t;
    // `t` is declared before it is assigned because the callback captures it by reference and uses
    // it from a later update.
    t = Tween(a, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        // With linear steps of 0.1 this is true in the second frame. The three frames left must
        // not move the value beyond 0.2.
        if (a.value >= 0.2f) t.Kill();
    });
    t.OnComplete(Noter("complete")).OnKill(Noter("kill"));
    Frames(5);
    EXPECT_FLOAT_EQ(a.value, 0.2f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(journal, Journal{"kill"});

    // In OnComplete: the kill is the only one, auto-kill does not repeat it.
    journal.clear();
    TweenRef u;
    u = Tween(b, 1.0f, 0.2f).OnComplete([&] {
        Note("complete");
        // The first call does the kill and runs OnKill; the second finds a dead handle. When the
        // callback returns, auto-kill must notice that too, or `kill` would be noted again.
        u.Kill();
        u.Kill();
    });
    u.OnKill(Noter("kill"));
    Frames(5);
    EXPECT_EQ(journal, (Journal{"complete", "kill"}));
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_FALSE(u.IsActive());
}

TEST_F(TweensTest, TargetEndedInsideACallbackStopsEverythingSilently) {
    // Endless loops mean that nothing but the ended target can stop this tween.
    TweenRef t = Tween(a, 1.0f, 0.2f).SetLoops(-1).OnStepComplete([&] {
        Note("step");
        a.life.End();
    });
    t.OnUpdate(Noter("update")).OnComplete(Noter("complete")).OnKill(Noter("kill"));
    Frames(5);
    // The first frame notes an update, and the second an update followed by the step, in which the
    // life ends. Nothing may be called after that, OnKill included.
    EXPECT_EQ(journal, (Journal{"update", "update", "step"}));
    EXPECT_FALSE(t.IsActive());
    t.Restart().Complete().Kill(true);  // calls on a dead handle do nothing
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweensTest, ReArmedInsideOnComplete) {
    int completes = 0;
    TweenRef t;
    t = Tween(a, 1.0f, 0.25f).OnComplete([&] {
        // Restarts on the first completion alone; restarting each time would go on without end.
        if (++completes == 1) t.Restart();
    });
    // The third frame passes 0.25 s and completes. The 0.05 s left over is not played into the
    // restarted run, so the value reads 0 afterwards.
    Frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive()) << "restarted, so not auto-killed";
    EXPECT_EQ(a.value, 0.0f) << "back at its start";
    Frames(3);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensTest, OneMadeInACallbackStartsNextFrame) {
    TweenRef second;
    Target c;
    Tween(a, 1.0f, 0.1f).OnComplete([&] {
        // Makes the storage grow in the middle of an update. The update must not keep pointers or
        // references into its lists across a callback, or stepping the next tween would read freed
        // memory.
        for (int i = 0; i < 300; ++i) Tween(c, 1.0f, 1.0f);  // past the room kept: the lists grow
        second = Tween(b, 1.0f, 0.4f).SetEase(Ease::Linear);
    });
    Tween(c, 1.0f, 1.0f);  // stepped after that callback, in the same update
    Frames(1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(b.value, 0.0f) << "no step in the frame that made it";
    Frames(1);
    // 0.1 s of 0.4 s. The write count below also rules out a step of zero length in the frame that
    // made it.
    EXPECT_FLOAT_EQ(b.value, 0.25f) << "one step, not two";
    EXPECT_EQ(b.writes, 1);
}

TEST_F(TweensTest, CallbacksComeInOrderAndExceptionsDoNotStopTheUpdate) {
    // The delay and two loops take 0.1 + 2 * 0.2 = 0.5 s, and the sixth frame leaves room for
    // rounding. OnStart comes once, not once per loop, and OnKill follows although OnComplete
    // threw.
    Tween(a, 1.0f, 0.2f)
        .SetDelay(0.1f)
        .SetLoops(2)
        .OnStart(Noter("start"))
        .OnStepComplete(Noter("step"))
        .OnComplete([&] {
            Note("complete");
            throw std::runtime_error("complete failed");
        })
        .OnKill(Noter("kill"));
    // Throws on its completing step, yet the tween must still land on its end value.
    Tween(b, 1.0f, 0.1f).OnUpdate([] { throw std::runtime_error("update failed"); });
    Frames(6);
    EXPECT_EQ(journal, (Journal{"start", "step", "step", "complete", "kill"}));
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
}

TEST_F(TweensTest, DelayWaitsAndStartValueIsReadWhenItEnds) {
    TweenRef t = Tween(a, 1.0f, 0.2f).SetDelay(0.3f).SetEase(Ease::Linear);
    Frames(2);
    a.value = 0.5f;  // changed during the delay: the tween starts from here
    // Four frames are 0.4 s, of which 0.3 s is delay. That leaves half of the 0.2 s tween: 0.5 +
    // (1 - 0.5) / 2 = 0.75. Elapsed leaves the delay out, hence 0.1.
    Frames(2);
    EXPECT_FLOAT_EQ(a.value, 0.75f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.1f);
}

TEST_F(TweensTest, RelativeAndFrom) {
    a.value = 2.0f;
    // Relative adds the end to the start: 2 + 3 = 5.
    Tween(a, 3.0f, 0.2f).SetRelative();
    b.value = 2.0f;
    // From swaps the two ends: the value is set to 10 and plays back to the 2 it held before. The
    // jump needs no update.
    Tween(b, 10.0f, 0.2f).From();
    EXPECT_EQ(b.value, 10.0f) << "From jumps at once";
    Frames(2);
    EXPECT_EQ(a.value, 5.0f);
    EXPECT_EQ(b.value, 2.0f);
}

TEST_F(TweensTest, UnscaledTweensIgnoreTheTimeScale) {
    TweenRef scaled = Tween(a, 1.0f, 0.2f);
    TweenRef unscaled = Tween(b, 1.0f, 0.2f).SetUpdate();
    int calls = 0;
    // The last argument puts the delayed call on unscaled time, as SetUpdate does for a tween.
    tweens.DelayedCall(
        0.2f, [&] { ++calls; }, true);
    // The first argument is game time, the second unscaled time. Three steps add up to 0.3 s for
    // the unscaled tween and nothing for the other, which still counts as playing.
    for (int i = 0; i < 3; ++i) tweens.Update(0, 0.1f);  // the game paused by a zero time scale
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(calls, 1);
}

TEST_F(TweensTest, ControlsById) {
    Target c;
    Tween(a, 1.0f, 1.0f).SetId("pop");
    Tween(b, 1.0f, 1.0f).SetId(7);
    // Without auto-kill the tween outlives its completion, so the calls by id further down can
    // still reach it.
    Tween(c, 1.0f, 1.0f).SetId("other").SetAutoKill(false).OnComplete(Noter("c complete"));
    Frames(1);
    tweens.Kill("pop");
    // Completing lands the value at once and then auto-kills, which is why the later count of 1
    // includes just the tween on `c`.
    tweens.Complete(7);
    EXPECT_EQ(b.value, 1.0f);
    Frames(2);
    // Kill leaves the value wherever it was, so the test compares it with a reading of its own
    // instead of a fixed number.
    const float aStopped = a.value;
    Frames(2);
    EXPECT_EQ(a.value, aStopped);
    EXPECT_EQ(tweens.Count(), 1u);
    tweens.Complete("other");
    EXPECT_EQ(journal, Journal{"c complete"});
    EXPECT_EQ(tweens.Count(), 1u) << "kept: auto-kill is off";
    tweens.Rewind("other");
    EXPECT_EQ(c.value, 0.0f);
    // Rewinding also pauses, so playback has to be asked for. The second run calls OnComplete
    // again.
    tweens.Play("other");
    Frames(20);
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ(journal, (Journal{"c complete", "c complete"}));
    tweens.Restart("other");
    Frames(1);
    EXPECT_LT(c.value, 1.0f);
}

TEST_F(TweensTest, KillTargetReachesItsTweensAndTheSequencesHoldingThem) {
    TweenRef onA = Tween(a, 1.0f, 1.0f).OnComplete(Noter("a complete"));
    // Its first part targets `b`, so the sequence is found through a later part. The kill takes
    // the whole sequence, but not `onB`, a separate tween on the same value.
    SequenceRef seq = tweens.Sequence().Append(Tween(b, 1.0f, 0.5f)).Append(Tween(a, 2.0f, 0.5f));
    TweenRef onB = Tween(b, 5.0f, 1.0f);
    Frames(1);
    tweens.KillTarget(a);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(onB.IsActive());
    EXPECT_TRUE(journal.empty());

    TweenRef again = Tween(a, 3.0f, 1.0f).OnComplete(Noter("again complete"));
    // With `true` the tween lands on its end and runs OnComplete before it goes.
    tweens.KillTarget(a, true);
    EXPECT_EQ(a.value, 3.0f);
    EXPECT_EQ(journal, Journal{"again complete"});
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweensTest, RewindRestoresStartValues) {
    a.value = 0.5f;
    TweenRef t = Tween(a, 1.0f, 1.0f).SetDelay(0.1f);
    Frames(4);
    // Four frames less the 0.1 s delay leave the tween 0.3 s in, so there is a change to undo.
    t.Rewind();
    EXPECT_EQ(a.value, 0.5f);
    EXPECT_FALSE(t.IsPlaying());
    Frames(3);
    EXPECT_EQ(a.value, 0.5f) << "rewound tweens stay paused";

    // Two steps on one value, rewound from the end: the first one's start wins.
    b.value = 1.0f;
    SequenceRef seq =
        tweens.Sequence().Append(Tween(b, 2.0f, 0.2f)).Append(Tween(b, 3.0f, 0.2f)).SetAutoKill(false);
    Frames(10);
    EXPECT_EQ(b.value, 3.0f);
    // The parts go 1 to 2, then 2 to 3. Their starts must be put back last part first: writing 2
    // and then 1 leaves 1, while the other order would leave 2.
    seq.Rewind();
    EXPECT_EQ(b.value, 1.0f);
    seq.Play();
    Frames(10);
    EXPECT_EQ(b.value, 3.0f);

    a.value = 0.5f;
    // Removes the tween paused by the earlier rewind, so RewindTarget has only the new one to act
    // on.
    tweens.KillTarget(a);
    Tween(a, 4.0f, 1.0f);
    Frames(3);
    tweens.RewindTarget(a);
    EXPECT_EQ(a.value, 0.5f);
}

TEST_F(TweensTest, PauseGotoAndElapsed) {
    TweenRef t = Tween(a, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2);
    Frames(3);
    t.Pause();
    Frames(3);
    EXPECT_FLOAT_EQ(a.value, 0.3f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // Total time across loops: 1.5 s is halfway through the second loop, which restarts from 0, so
    // the value is 0.5. Elapsed() gives the total, Elapsed(false) the time within the current
    // loop.
    t.Goto(1.5f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 1.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
    t.Play();
    Frames(10);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensTest, CompletingEndlessLoopsEndsTheLoopUnderWay) {
    TweenRef t = Tween(a, 1.0f, 0.3f).SetLoops(-1, LoopType::Yoyo).OnComplete(Noter("complete"));
    // 0.4 s is 0.1 s into the second loop. With no last loop to jump to, Complete ends this one,
    // and on the way back its end is the start value, 0.
    Frames(4);  // in the second loop, on the way back
    t.Complete();
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(journal, Journal{"complete"});
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensTest, IntAndVectorValues) {
    int count = 0;
    glm::vec4 colour{1, 1, 1, 0};
    // No SetTarget here: the tween is tied to no Lifetime, so the captured locals must outlive
    // every update made in this test.
    tweens.To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0.2f, 0.4f, 0.6f, 1), 1.0f);
    Frames(3);
    EXPECT_EQ(count, 3);
    Frames(10);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(colour, glm::vec4(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(TweensTest, SequencePlacesItsPartsInTime) {
    Target c;
    // The first append starts at 0, Join starts `b` together with `a`, and the interval runs from
    // 0.4, the end of the longer one, to 0.6. PrependInterval then shifts what is already placed
    // by 0.1, so `begin` falls at 0.1, `c` at 0.1 + 0.1 + 0.05 = 0.25 and the last callback at
    // 0.7. The callback inserted at 0 comes after that shift and stays at 0.
    SequenceRef seq = tweens.Sequence()
                          .AppendCallback(Noter("begin"))
                          .Append(Tween(a, 1.0f, 0.2f).OnComplete(Noter("a done")))
                          .Join(Tween(b, 1.0f, 0.4f).OnStart(Noter("b start")).OnComplete(Noter("b done")))
                          .AppendInterval(0.2f)
                          .AppendCallback(Noter("after pause"))
                          .Insert(0.1f, Tween(c, 1.0f, 0.1f).SetDelay(0.05f).OnStart(Noter("c start")))
                          .PrependInterval(0.1f)
                          .InsertCallback(0, Noter("first"))
                          .OnComplete(Noter("sequence done"));
    // Steps of 0.04 s: each event shows in the first frame past its time.
    Journal when;
    // Tags each note with its frame. An event at 0.25 s shows in frame 7, which ends at 0.28 s,
    // and one at 0.7 s in frame 18, at 0.72 s.
    for (int frame = 1; frame <= 20; ++frame) {
        Frames(1, 0.04f);
        for (const std::string& line : journal) when.push_back(line + "@" + std::to_string(frame));
        journal.clear();
    }
    EXPECT_EQ(when, (Journal{"first@1", "begin@3", "b start@3", "c start@7", "a done@8", "b done@13",
                             "after pause@18", "sequence done@18"}));
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweensTest, SequenceLoopsReplayAndYoyoPutsValuesBack) {
    // Two steps on one value: a restart puts the later one back first, so the earlier one plays again.
    a.value = 0.1f;
    int calls = 0, begins = 0;
    tweens.Sequence()
        .Append(Tween(a, 0.7f, 0.3f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .Append(Tween(a, 0.9f, 0.3f))
        .InsertCallback(0, [&] { ++begins; })
        .SetLoops(3, LoopType::Restart);
    // One loop lasts 0.6 s, 36 frames of 1/60 s. The second `begins` shows that callbacks placed
    // at time 0 run again when the sequence wraps.
    Frames(36, 1 / 60.0f);  // the first frame of the second loop
    EXPECT_EQ(begins, 2);
    Frames(6, 1 / 60.0f);  // 0.1 s into it
    // 0.1 s into the first part: 0.1 + 0.6 / 3 = 0.3. Had the loop not put the value back to 0.1,
    // the part would be starting from 0.7 or 0.9.
    EXPECT_NEAR(a.value, 0.3f, 1e-4);
    Frames(200, 1 / 60.0f);
    EXPECT_EQ(a.value, 0.9f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(begins, 3);

    a.value = 0.1f;
    b.value = 0.2f;
    calls = 0;
    tweens.Sequence()
        .Append(Tween(a, 0.7f, 0.3f))
        .AppendCallback([&] { ++calls; })
        .Append(Tween(b, 0.9f, 0.3f))
        .SetLoops(2, LoopType::Yoyo);
    // Steps of 0.07 s do not line up with the part ends at 0.3 and 0.6 s, yet both values must
    // return exactly to their starts.
    Frames(200, 0.07f);
    EXPECT_EQ(a.value, 0.1f);
    EXPECT_EQ(b.value, 0.2f);
    EXPECT_EQ(calls, 1) << "callbacks play forward only";
}

TEST_F(TweensTest, TargetDestroyedMidSequenceKillsItSilently) {
    Target c;
    SequenceRef seq = tweens.Sequence()
                          .Append(Tween(a, 1.0f, 0.2f))
                          .AppendCallback([&] { b.life.End(); })
                          .Append(Tween(c, 1.0f, 0.2f))
                          .Append(Tween(b, 1.0f, 0.2f))
                          .OnComplete(Noter("complete"))
                          .OnKill(Noter("kill"));
    // The second frame reaches 0.2 s, so `a` lands and the callback ends the life of `b` in the
    // same step. The next part targets `c`, which is alive, but the sequence stops because a part
    // still to come has lost its target.
    Frames(2);
    EXPECT_FALSE(seq.IsActive());
    Frames(5);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(c.value, 0.0f) << "nothing after the callback ran";
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens.Count(), 0u);

    // Ended from outside between frames.
    SequenceRef other = tweens.Sequence().Append(Tween(c, 2.0f, 0.2f)).OnKill(Noter("kill"));
    Frames(1);
    // No callback is running here, so the next update has to notice the ended life before it
    // writes: the setter would fail the test otherwise.
    c.life.End();
    Frames(1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweensTest, SequenceKilledOrCompletedFromItsOwnCallback) {
    SequenceRef seq;
    // Killing from inside keeps the later part from starting and runs OnKill once, unlike the loss
    // of a target.
    seq = tweens.Sequence()
              .Append(Tween(a, 1.0f, 0.2f))
              .AppendCallback([&] { seq.Kill(); })
              .Append(Tween(b, 1.0f, 0.2f))
              .OnKill(Noter("kill"));
    Frames(5);
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_EQ(journal, Journal{"kill"});

    journal.clear();
    a.value = b.value = 0;
    SequenceRef done;
    // Complete is called while the sequence is still stepping its first part. It must finish `a`,
    // play `b` to its end with its callback, and then run the sequence's own OnComplete.
    done = tweens.Sequence()
               .Append(Tween(a, 1.0f, 0.2f).OnUpdate([&] { done.Complete(); }))
               .Append(Tween(b, 1.0f, 0.2f).OnComplete(Noter("b complete")))
               .OnComplete(Noter("complete"));
    Frames(1);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(journal, (Journal{"b complete", "complete"}));
}

TEST_F(TweensTest, PlacingALiveTweenIsRefused) {
    TweenRef running = Tween(a, 1.0f, 1.0f);
    Frames(1);
    // `running` has already been stepped, so Append turns it away and it takes no room in the
    // sequence. `b` therefore starts at 0 and is done within 0.3 s; behind the 1 s tween it would
    // still be waiting.
    SequenceRef seq = tweens.Sequence().Append(running).Append(Tween(b, 1.0f, 0.2f));
    Frames(3);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_TRUE(running.IsActive()) << "still playing on its own";
}

TEST_F(TweensTest, GrowsPastItsCapacity) {
    // Room for two tweens and one sequence, both exceeded below. Count includes delayed calls and
    // empty sequences: 5 + 2 = 7.
    tweens.SetCapacity(2, 1);
    for (int i = 0; i < 5; ++i) tweens.DelayedCall(1.0f, [] {});
    tweens.Sequence();
    tweens.Sequence();
    EXPECT_EQ(tweens.Count(), 7u);
}

}  // namespace
}  // namespace nest
