// What the frame keeps instead of working it out on every ask — whether an object is active in its
// hierarchy, whether a component is of a type, what a scene holds of a type, which classes have an
// Update, what is left to free — follows each change at once, in the middle of a frame too.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app_test.h"
#include "engine/core/behaviours.h"
#include "engine/core/object.h"

namespace nest {
namespace {

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};

/// An interface beside the component base, so that reaching it moves the pointer.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual int Greeting() const = 0;
};
class Welcome : public Other, public Greeter {
public:
    int Greeting() const override { return 7; }
};

/// Tells what it sees when the engine calls its steps.
class Probe : public Component {
public:
    // Empty hooks are skipped, because calling an empty `std::function` throws. A test sets only
    // the hook it needs.
    std::function<void()> onDisable;
    std::function<void()> onDestroy;

protected:
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

class Quiet : public Component {};
/// Derives from a class without an Update and brings its own.
class Loud : public Quiet {
public:
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

class KeptAnswersTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        LoadScene(2);
    }
    // Asks the app anew each time and dereferences without a check, so the scene loaded in `SetUp`
    // has to be in place first.
    Scene& Current() { return *GetApp().GetScenes().Current(); }
    Object& Make(std::string name) { return Current().CreateObject(std::move(name)); }
};

TEST_F(KeptAnswersTest, ActiveInHierarchyFollowsParentsMovesAndDestruction) {
    Object& root = Make("root");
    Object& child = root.CreateChild("child");
    Object& grandchild = child.CreateChild("grandchild");
    Object& off = Make("off");
    off.SetActive(false);

    // Only the root's own flag changes. The child keeps its own flag on, so it comes back with the
    // root.
    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    // Switched off while already inactive through the root. Nothing changes in the answer yet, but
    // the flag has to hold once the root is on again.
    grandchild.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    grandchild.SetActive(true);
    EXPECT_TRUE(grandchild.ActiveInHierarchy());

    // Neither the grandchild nor its direct parent has its own flag changed here. The answer two
    // levels below the move must be renewed all the same.
    child.SetParent(&off);
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    EXPECT_FALSE(off.CreateChild("born inactive").ActiveInHierarchy());
    // A null parent makes the child a root object again, so only its own flag counts.
    child.SetParent(nullptr);
    EXPECT_TRUE(grandchild.ActiveInHierarchy());

    // A step run by the change already sees the whole tree below in its new state.
    auto& probe = child.AddComponent<Probe>();
    // Starts as true, so that false afterwards proves both that the hook ran and what it saw.
    bool grandchildActive = true;
    probe.onDisable = [&] { grandchildActive = grandchild.ActiveInHierarchy(); };
    child.SetActive(false);
    EXPECT_FALSE(grandchildActive);
    child.SetActive(true);

    Object* late = nullptr;
    // Adds a child to an object that is already being destroyed. The newcomer must not count as
    // active, although its own flag was never switched off.
    probe.onDestroy = [&] { late = &child.CreateChild("made while it goes"); };
    Destroy(child);
    // No frame has run since `Destroy`, so the answer changes within the call itself.
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->ActiveInHierarchy());
}

TEST_F(KeptAnswersTest, TypeLookupsAnswerPerClassAndSeeAddsAndDestroys) {
    Object& a = Make("a");
    auto& other = a.AddComponent<Other>();
    auto& derived = a.AddComponent<Derived>();
    auto& welcome = a.AddComponent<Welcome>();
    Object& b = Make("b");
    b.AddComponent<Other>();

    EXPECT_EQ(a.GetComponent<Base>(), &derived);
    EXPECT_EQ(a.GetComponent<Other>(), &other);
    // Asked while `b` has no such component, so that a kept "none" would show up as wrong once
    // `second` is added below.
    EXPECT_EQ(b.GetComponent<Base>(), nullptr);
    Greeter* greeter = a.GetComponent<Greeter>();
    // The cast gives the address of the `Greeter` part inside the `Welcome`, which is not the
    // address of its `Component` part. A lookup that handed on the component's address unadjusted
    // would fail here.
    ASSERT_EQ(greeter, dynamic_cast<Greeter*>(&welcome));
    EXPECT_EQ(greeter->Greeting(), 7);
    EXPECT_EQ(other.As<Greeter>(), nullptr);
    EXPECT_EQ(welcome.As<Other>(), &welcome);

    auto& second = b.AddComponent<Derived>();
    EXPECT_EQ(b.GetComponent<Base>(), &second);
    Destroy(other);
    EXPECT_EQ(a.GetComponent<Other>(), &welcome);  // a Welcome is an Other too
    Destroy(welcome);
    EXPECT_EQ(a.GetComponent<Other>(), nullptr);
    EXPECT_EQ(a.GetComponent<Greeter>(), nullptr);
}

TEST_F(KeptAnswersTest, FoundListsFollowEveryChangeToTheTrees) {
    Object& x = Make("x");
    Object& y = Make("y");
    auto& onX = x.AddComponent<Base>();
    auto& onY = y.AddComponent<Derived>();
    using List = std::vector<Base*>;
    // The list follows the order of the tree: `x` was made before `y`, so its component comes
    // first.
    EXPECT_EQ(Current().FindObjectsOfType<Base>(), (List{&onX, &onY}));

    // Changes nothing but the order among the roots, and that alone must renew the list.
    y.SetSiblingIndex(0);
    EXPECT_EQ(Current().FindObjectsOfType<Base>(), (List{&onY, &onX}));
    Object& holder = Make("holder");
    // The roots are now `x` and `holder`, so `y`, found below `holder`, comes after `x` again.
    y.SetParent(&holder);
    EXPECT_EQ(Current().FindObjectsOfType<Base>(), (List{&onX, &onY}));
    auto& onZ = holder.CreateChild("z").AddComponent<Base>();
    EXPECT_EQ(Current().FindObjectsOfType<Base>(), (List{&onX, &onY, &onZ}));

    // One flag hides two components below it. Passing true to the search includes the inactive
    // ones.
    holder.SetActive(false);
    EXPECT_EQ(Current().FindObjectsOfType<Base>(), (List{&onX}));
    EXPECT_EQ(Current().FindObjectsOfType<Base>(true), (List{&onX, &onY, &onZ}));
    x.SetActive(false);
    EXPECT_EQ(Current().FindObjectOfType<Base>(), nullptr);
    EXPECT_EQ(Current().FindObjectOfType<Base>(true), &onX);
    holder.SetActive(true);
    // `x` is still off, so the first active match is the one on `y`.
    EXPECT_EQ(Current().FindObjectOfType<Base>(), &onY);

    // Destroys the component only. The object `y` stays in the tree below `holder`.
    Destroy(onY);
    EXPECT_EQ(Current().FindObjectsOfType<Base>(true), (List{&onX, &onZ}));
    // Moves the whole subtree to the persistent scene, so the lists of both scenes have to change:
    // the current one loses `onZ` and the persistent one gains it.
    GetApp().GetScenes().KeepAcrossLoads(holder);
    EXPECT_EQ(Current().FindObjectsOfType<Base>(true), (List{&onX}));
    EXPECT_EQ(GetApp().GetScenes().Persistent().FindObjectsOfType<Base>(), (List{&onZ}));
    Destroy(x);
    EXPECT_EQ(Current().FindObjectOfType<Base>(true), nullptr);
    // The current scene holds no match any more, so this search has to reach the persistent scene.
    EXPECT_EQ(GetApp().GetScenes().FindObjectOfType<Base>(), &onZ);
}

TEST_F(KeptAnswersTest, AClassWithItsOwnUpdateIsCalledBesideOnesWithout) {
    Make("quiet").AddComponent<Quiet>();
    // Stands between two plain `Quiet` objects, so that an answer kept for the base class and
    // wrongly used for `Loud` would leave its counters at 0.
    auto& loud = Make("loud").AddComponent<Loud>();
    Make("quiet again").AddComponent<Quiet>();
    Frames(3);
    EXPECT_EQ(loud.updates, 3);
    EXPECT_EQ(loud.lateUpdates, 3);
}

TEST_F(KeptAnswersTest, TheEndOfAFrameForgetsWhatWasDestroyedInIt) {
    Behaviours& behaviours = GetApp().GetBehaviours();
    Object& keep = Make("keep");
    auto& gone = keep.AddComponent<Other>();
    Object& parent = Make("parent");
    parent.CreateChild("child").AddComponent<Other>();
    Frames(1);
    // Only differences from this number are checked, so it does not matter how many components the
    // app itself brings.
    const std::size_t before = behaviours.Count();
    // A frame in which nothing is destroyed must leave the count alone. Without this check, a
    // count that drifts by itself could pass for cleaning up.
    Frames(1);
    EXPECT_EQ(behaviours.Count(), before);
    Destroy(gone);
    Frames(1);
    EXPECT_EQ(behaviours.Count(), before - 1);
    // The parent has no component of its own. The one that goes is on its child, which makes two
    // fewer in all.
    Destroy(parent);
    Frames(1);
    EXPECT_EQ(behaviours.Count(), before - 2);
    EXPECT_EQ(keep.Components().size(), 0u);
}

}  // namespace
}  // namespace nest
