// The engine's lifetime guarantees: objects, events, routines and timers that destroy, stop or
// re-arm themselves or their owners, also across a scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_test.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_runner.h"
#include "engine/core/timers.h"

namespace nest {
namespace {

using Journal = std::vector<std::string>;

// Writes each engine step to the journal as "name:step". Steps that run while `journal` is null
// leave no trace, so a test sees only what happens after it has set the pointer.
class Recorder : public Component {
public:
    Journal* journal = nullptr;
    std::string name = "r";
    // Called after the update is noted, with the component itself, so that a test can destroy its
    // object from within the step.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* step) {
        if (journal) journal->push_back(name + ":" + step);
    }
};

class Plain : public Component {};

class LifetimeTest : public testing::AppTest {
protected:
    Journal journal;  // outlives the objects that write into it

    Object& Make(std::string name = "o") {
        return GetApp().GetScenes().Current()->CreateObject(std::move(name));
    }
    void SetUp() override {
        AppTest::SetUp();
        LoadScene(2);
    }
};

TEST_F(LifetimeTest, StepsRunInOrderAndAwakeWaitsForTheBuilder) {
    {
        // Holds back `Awake` and `OnEnable` until the closing brace. Both have run by the check
        // after it, before any frame.
        ConstructionScope scope(GetApp());
        auto& r = Make().AddComponent<Recorder>();
        EXPECT_TRUE(journal.empty());  // fields can be set before Awake
        r.journal = &journal;
    }
    EXPECT_EQ(journal, (Journal{"r:awake", "r:enable"}));
    Frames(2);
    // Two frames give one `Start`, directly before the first update, and two updates.
    EXPECT_EQ(journal, (Journal{"r:awake", "r:enable", "r:start", "r:update", "r:update"}));
}

TEST_F(LifetimeTest, InactiveObjectsSkipUpdatesButStillHearEvents) {
    Event<int> ping;
    Object& o = Make();
    // Switched off before the component is added, so even `Awake` has to wait for the first
    // activation.
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>();
    r.journal = &journal;
    int heard = 0;
    // The subscription depends on the owner being alive, not on it being active.
    ping.Add(r, [&](int v) { heard += v; });
    Frames(2);
    ping(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(heard, 3);
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"r:awake", "r:enable", "r:start", "r:update"}));
}

TEST_F(LifetimeTest, DestroyingItselfInUpdateLeavesOthersRunningAndHandlesEmpty) {
    Object& a = Make("a");
    Object& b = Make("b");
    auto& ra = a.AddComponent<Recorder>();
    auto& rb = b.AddComponent<Recorder>();
    ra.name = "a";
    rb.name = "b";
    ra.journal = rb.journal = &journal;
    Handle<Object> handle(a);
    Handle<Recorder> component(ra);
    ra.onUpdate = [&](Recorder& self) {
        Destroy(self.GetObject());
        EXPECT_EQ(self.name, "a");  // memory stays until the end of the frame
    };
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    // The handle knows that its object is gone and throws, instead of following a pointer to freed
    // memory.
    EXPECT_THROW(handle->Name(), EmptyHandleError);
    // Leaves only the second frame in the journal, where `a` must no longer appear and `b` must go
    // on.
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"b:update"}));
}

TEST_F(LifetimeTest, DestroyingAParentDestroysChildrenOnce) {
    Object& parent = Make("p");
    Object& child = parent.CreateChild("c");
    auto& rp = parent.AddComponent<Recorder>();
    auto& rc = child.AddComponent<Recorder>();
    rp.name = "p";
    rc.name = "c";
    rp.journal = rc.journal = &journal;
    journal.clear();
    Destroy(parent);
    // The child already went with its parent. No frame has ended, so the reference can still be
    // used, and the second call must not repeat any step.
    Destroy(child);
    // Children go before their parent, and each is disabled before it is destroyed.
    EXPECT_EQ(journal, (Journal{"c:disable", "c:destroy", "p:disable", "p:destroy"}));
    EXPECT_EQ(GetApp().GetScenes().Current()->FindObject("c"), nullptr);
}

// ---- events

TEST_F(LifetimeTest, EventsRaiseOverASnapshot) {
    Event<> e;
    auto& a = Make("a").AddComponent<Plain>();
    auto& b = Make("b").AddComponent<Plain>();
    auto& c = Make("c").AddComponent<Plain>();
    // Declared ahead of the first listener, which captures it by reference. The value is filled in
    // only when `b` subscribes, before the first raise.
    Subscription subB = 0;
    e.Add(a, [&] {
        journal.push_back("a");
        e.Remove(subB);                                // removed during the raise: still hears it
        e.Add(a, [&] { journal.push_back("late"); });  // added during the raise: does not
        Destroy(c.GetObject());                        // owner destroyed: does not
    });
    subB = e.Add(b, [&] { journal.push_back("b"); });
    e.Add(c, [&] { journal.push_back("c"); });
    e();
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    journal.clear();
    e();
    // The second raise hears the "late" added by the first one. The listener `a` adds here is
    // again too late for this raise.
    EXPECT_EQ(journal, (Journal{"a", "late"}));
}

TEST_F(LifetimeTest, ListenerThatDestroysItsOwnerOrThrows) {
    Event<int> e;
    int total = 0;
    auto& a = Make("a").AddComponent<Plain>();
    auto& b = Make("b").AddComponent<Plain>();
    // Does the two worst things in one call: it loses its own owner and then throws. The listener
    // after it must still be called.
    e.Add(a, [&](int v) {
        total += v;
        Destroy(a.GetObject());
        throw std::runtime_error("listener failed");
    });
    e.Add(b, [&](int v) {
        total += 10 * v;
        // The check on `v` ends the recursion, since the nested raise passes 0.
        if (v > 0) e(0);  // nested raise
    });
    ExpectError("listener failed");
    e(1);
    // 1 from `a` and 10 from `b`. The nested raise adds 0.
    EXPECT_EQ(total, 11);
    EXPECT_TRUE(e.HasListeners());
    e(2);
    // `a` is gone, so the raise with 2 adds only the 20 from `b`: 11 + 20 = 31.
    EXPECT_EQ(total, 31);
}

// ---- routines

Routine<int> Twice(int value) {
    // Waits a frame first, so the result reaches the awaiting routine later and not within the
    // same call.
    co_await NextFrame();
    co_return value * 2;
}

Routine<int> Fails() {
    co_await NextFrame();
    // Thrown after a suspension, so the exception has to travel through the awaiting routine's
    // `co_await` to reach its `catch`.
    throw std::runtime_error("inner failure");
}

// Passes through each kind of wait in turn and notes every stage. The coroutine keeps only a copy
// of the pointer, so the journal must outlive the routine.
Routine<void> Script(Journal* journal) {
    journal->push_back("first");  // runs at once
    co_await NextFrame();
    journal->push_back("frame");
    const int v = co_await Twice(21);
    journal->push_back("value " + std::to_string(v));
    try {
        co_await Fails();
    } catch (const std::runtime_error& e) {
        journal->push_back(e.what());
    }
    co_await Seconds(0.5);
    journal->push_back("half second");
}

TEST_F(LifetimeTest, RoutinesStepAwaitAndPassResultsAndErrors) {
    auto& host = Make().AddComponent<Plain>();
    host.StartRoutine(Script(&journal));
    EXPECT_EQ(journal, (Journal{"first"}));
    // Each of the next three frames moves the script on by one stage. After "frame" it enters
    // `Twice` in the same step, which itself waits a frame, so "value 42" comes in the second
    // frame, and the failure likewise in the third.
    Frames(1);
    EXPECT_EQ(journal.back(), "frame");
    Frames(1);
    EXPECT_EQ(journal.back(), "value 42");
    Frames(1);
    EXPECT_EQ(journal.back(), "inner failure");
    // Half a second must not be over after 25 frames but must be after 35. That holds for frame
    // steps between about 14.3 and 20 ms and leaves room for rounding.
    Frames(25);
    EXPECT_EQ(journal.back(), "inner failure");
    Frames(10);
    EXPECT_EQ(journal.back(), "half second");
}

// Stopping from inside does not cut off the running step. The routine goes on to its next
// `co_await` and is not resumed from there. `self` is filled in only when `StartRoutine` returns,
// after the first part of the body has run, so it may be used only after the first wait.
Routine<void> StopsItself(Journal* journal, RoutineHandle* self) {
    journal->push_back("before");
    co_await NextFrame();
    self->Stop();
    journal->push_back("finishes its step");
    co_await NextFrame();
    journal->push_back("never");
}

Routine<void> DestroysHost(Journal* journal, Component* host) {
    co_await NextFrame();
    // The host goes while its routine is running. The rest of this step still runs, and the wait
    // after it is the last.
    Destroy(host->GetObject());
    journal->push_back("destroyed host");
    co_await NextFrame();
    journal->push_back("never");
}

// Takes `name` by value, so that the coroutine holds its own string. A reference to the caller's
// temporary would dangle after the first suspension.
Routine<void> Forever(Journal* journal, std::string name) {
    for (;;) {
        co_await NextFrame();
        journal->push_back(name);
    }
}

TEST_F(LifetimeTest, RoutinesEndWhenStoppedFromInsideOrTheirHostGoes) {
    auto& a = Make("a").AddComponent<Plain>();
    RoutineHandle self;
    self = a.StartRoutine(StopsItself(&journal, &self));
    auto& b = Make("b").AddComponent<Plain>();
    b.StartRoutine(DestroysHost(&journal, &b));
    Object& c = Make("c");
    auto& hostC = c.AddComponent<Plain>();
    auto forever = hostC.StartRoutine(Forever(&journal, "c"));
    Frames(1);
    // By now "c" has been noted once, in the single frame its host was active. The three frames
    // that follow must add no more.
    c.SetActive(false);  // deactivating the host ends its routines
    Frames(3);
    EXPECT_EQ(journal, (Journal{"before", "finishes its step", "destroyed host", "c"}));
    EXPECT_FALSE(self.Running());
    EXPECT_FALSE(forever.Running());
    // Switching the host on again does not bring back a routine that was ended, so the journal
    // stays at four entries.
    c.SetActive(true);
    Frames(2);
    EXPECT_EQ(journal.size(), 4u);
}

// `reply` is a copy, but it shares its state with the one the test holds: resolving that one wakes
// this routine.
Routine<void> WaitsForReply(Journal* journal, Reply<std::string> reply) {
    const std::string& text = co_await reply;
    journal->push_back(text);
}

Routine<void> Throws() {
    co_await NextFrame();
    throw std::runtime_error("unawaited failure");
}

TEST_F(LifetimeTest, RoutinesAwaitRepliesAndLogWhatNobodyAwaits) {
    auto& host = Make().AddComponent<Plain>();
    Reply<std::string> reply;
    host.StartRoutine(WaitsForReply(&journal, reply));
    Frames(2);
    EXPECT_TRUE(journal.empty());
    reply.Resolve("answer");
    Frames(1);
    EXPECT_EQ(journal, (Journal{"answer"}));
    // No routine awaits this one, so its exception has nowhere to go but the error log. It must
    // not come out of `Frames`.
    ExpectError("unawaited failure");
    host.StartRoutine(Throws());
    Frames(2);
}

// ---- timers

TEST_F(LifetimeTest, TimersFireOnceKillAndReArmThemselves) {
    auto& owner = Make().AddComponent<Plain>();
    Timers& timers = GetApp().GetTimers();
    int zero = 0, rearmed = 0, looped = 0, dead = 0;
    timers.After(owner, 0, [&] { ++zero; });
    // Has to exist before the timer does, because the callback captures it by reference and
    // restarts the timer through it.
    TimerHandle again;
    again = timers.After(owner, 0.1, [&] {
        // Restarts after the first and second firing but not after the third, so the timer fires
        // three times and then stays inactive.
        if (++rearmed < 3) again.Restart();
    });
    TimerHandle loop;
    loop = timers.Every(owner, 0.05, [&] {
        // Kills the timer from within its own callback. Without effect, it would go on counting
        // through the 60 frames.
        if (++looped == 2) loop.Kill();
    });
    auto& doomed = Make("doomed").AddComponent<Plain>();
    timers.After(doomed, 0.05, [&] { ++dead; });
    // Destroyed before the first frame, so the timer's owner is gone before its 0.05 seconds are
    // over.
    Destroy(doomed.GetObject());
    Frames(60);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(rearmed, 3);
    EXPECT_EQ(looped, 2);
    EXPECT_EQ(dead, 0);
    EXPECT_FALSE(again.Active());
}

// ---- scene change in the middle of each

TEST_F(LifetimeTest, SceneChangeEndsWhatTheOldSceneOwned) {
    // Belongs to the test and lives on through the scene change, while its only listener belongs
    // to an object of the old scene.
    Event<> persistentEvent;
    auto& host = Make("scene object").AddComponent<Plain>();
    host.StartRoutine(Forever(&journal, "scene routine"));
    // The app's own host is in no scene, so this routine has to survive the change that ends the
    // scene's routine and timer.
    GetApp().Host().StartRoutine(Forever(&journal, "app routine"));
    GetApp().GetTimers().Every(host, 0, [&] { journal.push_back("scene timer"); });
    bool nested = false;
    persistentEvent.Add(host, [&] {
        journal.push_back("listener");
        GetApp().GetScenes().Load(3);                         // happens between frames
        // The first call finds `nested` false and raises again. The nested call finds it true and
        // stops, which makes two "listener" entries. `Load` has only been asked for, so the owner
        // is still alive for the second one.
        if (!std::exchange(nested, true)) persistentEvent();  // a nested raise during the request
    });
    GetApp().GetScenes().Register({3, "Other", {}, [](Scene&) {}});
    persistentEvent();
    EXPECT_EQ(journal, (Journal{"listener", "listener"}));
    journal.clear();
    Frames(2);
    EXPECT_EQ(GetApp().GetScenes().Current()->BuildIndex(), 3);
    // The scene's routine and timer would have written here too if the old scene had still been
    // there when the frames ran.
    EXPECT_EQ(journal, (Journal{"app routine", "app routine"}));
    // The listener went with its owner, so this raise reaches nobody and the journal keeps its two
    // entries.
    persistentEvent();
    EXPECT_EQ(journal.size(), 2u);
}

Routine<void> ChangesSceneMidway(Journal* journal, App* app) {
    journal->push_back("asks");
    app->GetScenes().Load(3);
    co_await NextFrame();
    journal->push_back("never");
}

TEST_F(LifetimeTest, RoutineOrTimerThatChangesTheScene) {
    GetApp().GetScenes().Register({3, "Other", {}, [](Scene&) {}});
    auto& host = Make().AddComponent<Plain>();
    // The timer's callback starts a routine that runs at once and asks for the new scene, so the
    // request comes from inside both.
    GetApp().GetTimers().After(host, 0, [&] {
        journal.push_back("timer");
        host.StartRoutine(ChangesSceneMidway(&journal, &GetApp()));
    });
    Frames(3);
    EXPECT_EQ(journal, (Journal{"timer", "asks"}));
    // The routine is gone from the runner, not merely left suspended.
    EXPECT_EQ(GetApp().GetRoutines().Count(), 0u);
}

}  // namespace
}  // namespace nest
