// Singletons, screens and the small shared UI pieces.
#include <gtest/gtest.h>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/data/data_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/framework/singleton.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/framework/ui_panel_view.h"
#include "foundation/framework/ui_safe_area_rect.h"
#include "foundation/framework/ui_toggle_switch.h"
#include "foundation/framework/ui_view.h"
#include "foundation/framework/ui_view_loading_spinner.h"
#include "store/purchasing/purchase_manager.h"

namespace nest {
namespace {

// Tests the shared UI base pieces, helped by two small subclasses that record what their base
// calls: one counts its initialisations, the other notes whether its canvas is on when it opens
// and closes. FrameworkTest loads a scene for each test, and Make adds bare objects to it, so the
// tests build what they need by hand. Where a screen is involved, it is set up as a child first
// and the UIController is added to the root last, since that is when screens are found. Frames
// gives fades, slides and layout time to happen before results are read.
class Counter : public Singleton<Counter> {
public:
    int initialized = 0;

protected:
    void Initialize() override { ++initialized; }
};

// The journal pointer must be set before the first Open or Close, because both hooks write through
// it.
class Journaling : public UIView<Journaling> {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void OnOpen() override {
        // Noted before the base call, so it records what the hook finds on entry: the canvas is
        // already on when opening, and in OnClose it is still on.
        journal->push_back(IsOpen() ? "open:canvas on" : "open:canvas off");
        UIView::OnOpen();
    }
    void OnClose() override {
        journal->push_back(IsOpen() ? "close:canvas on" : "close:canvas off");
        UIView::OnClose();
    }
};

class FrameworkTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        scene_ = &LoadScene(2);
    }
    Object& Make(const std::string& name) { return scene_->CreateObject(name); }
    Scene* scene_ = nullptr;
};

TEST_F(FrameworkTest, SecondSingletonDestroysItselfAndAMissingOneIsMade) {
    Counter& first = Make("a").AddComponent<Counter>();
    Object& second = Make("b");
    // Adding the component is enough: the whole object of the second copy is destroyed, while the
    // first stays the instance and is not initialised again.
    second.AddComponent<Counter>();
    EXPECT_TRUE(second.Destroyed());
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(first.initialized, 1);

    // With its holder gone, the next Instance call has to make a new object, named after the type,
    // and initialise the new component.
    Destroy(first.GetObject());
    Counter& made = Counter::Instance();
    EXPECT_EQ(made.GetObject().Name(), "Counter");
    EXPECT_EQ(made.initialized, 1);
    Frames(1);
    auto log = GetApp().GetDataFolder().Read(GetApp().GetDataFolder().Path("logs/game.log"));
    ASSERT_TRUE(log);
    // The log has the type's full name with its namespaces, unlike the object's short name, so
    // moving Counter elsewhere changes this text.
    EXPECT_NE(log->find("[Singleton] Missing Instance. Adding nest::(anonymous namespace)::Counter"),
              std::string::npos);
}

TEST_F(FrameworkTest, ScreensOpenAndCloseThroughTheirCanvas) {
    std::vector<std::string> journal;
    Object& root = Make("UI");
    Object& screen = root.CreateChild("Journaling");
    // Off from the start, since IsOpen follows the canvas and has to be false before the first
    // Open.
    screen.AddComponent<Canvas>().SetEnabled(false);
    screen.AddComponent<Journaling>().journal = &journal;
    screen.SetActive(false);  // screens are found and initialised even when inactive
    root.AddComponent<UIController>();
    EXPECT_FALSE(Journaling::IsOpen());
    int opened = 0;
    Journaling::Instance()->OnViewOpened.Add(root, [&] { ++opened; });
    Journaling::Open();
    // Opening an open screen is not ignored: the hook runs and OnViewOpened is raised again, hence
    // two journal entries and a count of 2.
    Journaling::Open();
    EXPECT_TRUE(Journaling::IsOpen());
    Journaling::Close();
    EXPECT_FALSE(Journaling::IsOpen());
    EXPECT_EQ(journal, (std::vector<std::string>{"open:canvas on", "open:canvas on", "close:canvas on"}));
    EXPECT_EQ(opened, 2);
}

TEST_F(FrameworkTest, ToggleRaisesItsStateAndSetRaisesNothing) {
    Object& o = Make("switch");
    auto& knob = o.CreateChild("knob").AddComponent<RectTransform>();
    knob.anchoredPosition.x = -60;
    auto& toggle = o.AddComponent<UIToggleSwitch>();
    toggle.ToggleIndicator = Handle<RectTransform>(knob);
    // Woken before the knob was assigned: read the laid-out place the way the design does.
    toggle.OnX = -60;
    std::vector<bool> heard;
    toggle.OnValueChanged.Add(o, [&](bool on) { heard.push_back(on); });
    // Raises nothing: heard ends with just the values of the two Toggle calls.
    toggle.Set(true);
    EXPECT_FLOAT_EQ(knob.anchoredPosition.x, -60);
    // The switch is already on, yet Toggle still raises true; it reports the state asked for, not
    // a change.
    toggle.Toggle(true);
    toggle.Toggle(false);
    // Gives the knob time to slide from -60 to its off place.
    Frames(30);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(knob.anchoredPosition.x, UIToggleSwitch::kDefaultOffX);
}

TEST_F(FrameworkTest, PanelFadesOnlyWhenItChangesState) {
    Object& o = Make("panel");
    o.AddComponent<Canvas>();
    auto& group = o.AddComponent<CanvasGroup>();
    auto& panel = o.AddComponent<UIPanelView>();
    int shown = 0, hidden = 0;
    panel.OnPanelShow.Add(o, [&] { ++shown; });
    panel.OnPanelHide.Add(o, [&] { ++hidden; });
    Frames(1);
    // No change of state, so no event: shown ends at 1, from the last Show alone.
    panel.Show(0.2f, 0);  // already visible
    // Touches are blocked within the call itself, before a single frame of the fade has run.
    panel.Hide(0.2f, 0.1f);
    EXPECT_FALSE(group.blocksRaycasts);
    // A second Hide during the first must not raise OnPanelHide again, so hidden stays at 1.
    panel.Hide(0.2f, 0);
    Frames(30);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(o.GetComponent<Canvas>()->Enabled());
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    panel.Show(0.2f, 0);
    Frames(30);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(FrameworkTest, ScrollPositionOfAnItem) {
    Object& root = Make("list");
    root.AddComponent<Canvas>();
    auto& viewport = root.CreateChild("viewport").AddComponent<RectTransform>();
    viewport.SetSize({600, 1000});
    auto& content = viewport.GetObject().CreateChild("content").AddComponent<RectTransform>();
    // Anchored and pivoted at its top edge, the content has items at negative y, measured down
    // from the top. With 4000 of content in a 1000 viewport, 3000 is left to scroll.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 4000};
    auto& scroll = root.AddComponent<ScrollView>();
    scroll.viewport = Handle<RectTransform>(viewport);
    scroll.content = Handle<RectTransform>(content);
    auto item = [&](float y) -> RectTransform& {
        auto& r = content.GetObject().CreateChild("item").AddComponent<RectTransform>();
        r.SetAnchors({0.5f, 1}, {0.5f, 1});
        r.sizeDelta = {500, 100};
        r.anchoredPosition = {0, y};
        return r;
    };
    Frames(1);
    // An item this near the top cannot be centred: 100 - 500 is negative, so the result is held at
    // 1, the top.
    EXPECT_FLOAT_EQ(UIController::GetPosOfContent(scroll, item(-100)), 1.0f);
    const float middle = UIController::GetPosOfContent(scroll, item(-2000));
    EXPECT_GT(middle, 0.0f);
    EXPECT_LT(middle, 1.0f);
    // The item is centred in the viewport: 2000 - 500 = 1500 of the 3000 that can scroll, which
    // gives 0.5.
    EXPECT_NEAR(middle, 1.0f - (2000.0f - 500.0f) / (4000.0f - 1000.0f), 1e-4);
    // 3800 - 500 = 3300 is more than the 3000 available, so the result is held at 0, the bottom.
    EXPECT_FLOAT_EQ(UIController::GetPosOfContent(scroll, item(-3800)), 0.0f);
    // The list itself now stands at the bottom: the call moves the scroll view as well as
    // returning the position.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.0f, 1e-4);
}

TEST_F(FrameworkTest, SafeAreaInsetsOnlyOnTallScreens) {
    struct Case {
        glm::ivec2 screen;
        bool insets;
    };
    // The shape decides, not the height: 1000/540 is about 1.85 and gets no insets, while the
    // lower 950/500, at 1.9, does.
    for (Case c : {Case{{540, 1000}, false}, Case{{500, 950}, true}, Case{{540, 1170}, true}}) {
        GetApp().SetScreenSize(c.screen);
        Object& root = Make("canvas");
        root.AddComponent<Canvas>();
        Object& area = root.CreateChild("area");
        auto& rect = area.AddComponent<RectTransform>();
        auto& safe = area.AddComponent<UISafeAreaRect>();
        safe.top = safe.bottom = true;
        Frames(1);
        EXPECT_EQ(UISafeAreaRect::CanShowAds(), c.insets) << c.screen.y;
        const glm::vec2 canvas = root.GetComponent<RectTransform>()->Size();
        // The top inset is a share of the canvas width, the bottom one a share of its height. A
        // canvas of 1000 by 2000 would give 90 and 70.
        const float topInset = c.insets ? canvas.x * 0.09f : 0.0f;
        const float bottomInset = c.insets ? canvas.y * 0.035f : 0.0f;
        EXPECT_NEAR(rect.sizeDelta.y, -(topInset + bottomInset), 1e-3);
        // The centre moves by half the difference of the insets: with 90 above and 70 below, the
        // height loses 160 and the centre goes down by 10.
        EXPECT_NEAR(rect.anchoredPosition.y, -(topInset - bottomInset) / 2, 1e-3);
    }
}

TEST_F(FrameworkTest, SpinnerFollowsEveryPurchase) {
    Object& root = Make("UI");
    Object& screen = root.CreateChild("Spinner");
    screen.AddComponent<Canvas>().SetEnabled(false);
    screen.AddComponent<UIViewLoadingSpinner>();
    root.AddComponent<UIController>();
    Frames(1);
    PurchaseManager& purchases = PurchaseManager::Instance();
    // One purchase succeeds and the next is cancelled. Two are needed because the end listeners
    // are cleared in between: a spinner that subscribed just once would stay open after the
    // second.
    for (int purchase = 0; purchase < 2; ++purchase) {
        purchases.OnPurchaseStarted();
        EXPECT_TRUE(UIViewLoadingSpinner::IsOpen());
        purchase == 0 ? purchases.OnPurchaseSuccess()
                      : purchases.OnPurchaseItemFailed(PurchaseFailureReason::UserCancelled);
        EXPECT_FALSE(UIViewLoadingSpinner::IsOpen());
        // The purchase layer forgets who listened for the end of each purchase.
        purchases.OnPurchaseSuccess.Clear();
        purchases.OnPurchaseItemFailed.Clear();
    }
}

}  // namespace
}  // namespace nest
