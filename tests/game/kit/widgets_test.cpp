/*
 * Builds the kit's widgets on a canvas in a running app and checks their sizes, colours, texts and
 * reactions to taps. Each test calls a build function, which returns a struct of the widget's
 * parts, then changes the state through the matching setter or a simulated tap and reads the parts
 * again. Sizes and colours are compared with the theme or with the built parts where possible, so
 * a change of theme need not break them. Checks on text overflow come after at least one frame has
 * run.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_toggle_switch.h"
#include "foundation/kit/badge.h"
#include "foundation/kit/counter_pill.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/kit/spinner.h"
#include "foundation/kit/tab_bar.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/toggle_switch_look.h"
#include "foundation/kit/tutorial_pointer.h"
#include "kit_fixture.h"

namespace nest {
namespace {

class KitWidgetsTest : public testing::KitFixture {
protected:
    // The base set-up comes first because the canvas is made in the app it prepares.
    void SetUp() override {
        KitFixture::SetUp();
        canvas = &MakeCanvas();
    }
    RectTransform* canvas = nullptr;
};

TEST_F(KitWidgetsTest, ProgressKeepsRoundEndsAndHidesWhenEmpty) {
    ProgressBar bar = BuildProgressBar(*canvas, 600, 0.5f, "3/6");
    // The height of the fill is also its least width, since a round-ended pill narrower than it is
    // high would lose its shape.
    const float inner = bar.fillRect->sizeDelta.y;
    // The fill's x position is its inset from the left, and the same inset is kept on the right.
    const float full = 600 - 2 * bar.fillRect->anchoredPosition.x;
    EXPECT_FLOAT_EQ(bar.fillRect->sizeDelta.x, full * 0.5f);
    // Progress above 1 is held at the full width.
    SetProgress(bar, 2.0f);
    EXPECT_FLOAT_EQ(bar.fillRect->sizeDelta.x, full);
    // One percent of the full width is under 6 units, so here the least width takes over.
    SetProgress(bar, 0.01f);
    EXPECT_FLOAT_EQ(bar.fillRect->sizeDelta.x, inner);  // a sliver is still a whole round pill
    EXPECT_TRUE(bar.fillRect->GetObject().ActiveSelf());
    // Zero is a separate case: the fill is switched off instead of being kept at its least width.
    SetProgress(bar, 0.0f);
    EXPECT_FALSE(bar.fillRect->GetObject().ActiveSelf());
}

TEST_F(KitWidgetsTest, BadgeGrowsIntoAPillForLongerNumbers) {
    const auto& w = Theme::Get(GetApp()).widgets;
    // A count of zero leaves the text empty and shrinks the badge to a plain dot.
    Badge badge = BuildBadge(*canvas, 0);
    EXPECT_EQ(badge.count->text, "");
    EXPECT_EQ(badge.rect->sizeDelta, glm::vec2(w.dotSize));
    SetBadgeCount(badge, 3);
    EXPECT_EQ(badge.count->text, "3");
    EXPECT_FLOAT_EQ(badge.rect->sizeDelta.x, w.badgeSize);
    // 250 does not fit in two digits, so the text is cut to "99+" and the badge must widen to hold
    // it.
    SetBadgeCount(badge, 250);
    EXPECT_EQ(badge.count->text, "99+");
    EXPECT_GT(badge.rect->sizeDelta.x, w.badgeSize);
    Frames(1);
    EXPECT_FALSE(badge.count->Overflows());
}

TEST_F(KitWidgetsTest, SwitchPartsDriveTheToggleBehaviour) {
    ToggleSwitchLook look = BuildToggleSwitch(*canvas, true);
    auto& toggle = look.root->AddComponent<UIToggleSwitch>();
    // The look only supplies the parts and positions; the toggle behaviour has to be given each of
    // them before it can move the knob.
    toggle.ToggleIndicator = look.knob;
    toggle.ToggleIcon = look.track;
    toggle.OnSprite = look.onSprite;
    toggle.OffSprite = look.offSprite;
    toggle.OnX = look.onX;  // made outside a scene's building, it woke before the knob was given
    toggle.OffX = look.offX;
    // Set comes after the wiring so that it places the knob with the positions just given.
    toggle.Set(true);
    Frames(1);
    EXPECT_FLOAT_EQ(look.knob->anchoredPosition.x, look.onX);

    Tap(*look.rect);
    // By the end of these frames the knob must stand exactly at its off position, not somewhere on
    // the way.
    Frames(30);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(look.track->GetSprite().name, look.offSprite.name);
    EXPECT_FLOAT_EQ(look.knob->anchoredPosition.x, look.offX);
    // The off position is negative, which puts the knob left of its anchor.
    EXPECT_LT(look.offX, 0.0f);
    EXPECT_GE(look.rect->sizeDelta.y, Theme::kMinTarget);
}

TEST_F(KitWidgetsTest, TabsShowTheChosenOneRaisedInItsColour) {
    const Theme& theme = Theme::Get(GetApp());
    TabBar bar = BuildTabBar(*canvas, {{"Home", ""}, {"Tasks", "kit/check"}, {"Shop", "kit/gem"}}, 1000);
    ASSERT_EQ(bar.tabs.size(), 3u);
    // The first tab is already chosen when the bar is built, before any call to SelectTab.
    EXPECT_EQ(bar.tabs[0].faceFill->color, theme.buttons.tabActive.face);
    SelectTab(bar, 2);
    // Choosing another tab must also give the former one its resting colour back.
    EXPECT_EQ(bar.tabs[0].faceFill->color, theme.buttons.tab.face);
    EXPECT_EQ(bar.tabs[2].faceFill->color, theme.buttons.tabActive.face);
    // The neighbour was not chosen, so its height serves as the resting level.
    EXPECT_GT(bar.tabs[2].rect->anchoredPosition.y, bar.tabs[1].rect->anchoredPosition.y);
    Frames(1);
    for (const KitButton& tab : bar.tabs) {
        EXPECT_FALSE(tab.label->Overflows()) << tab.label->text;
        // The 0.01 leaves room for float rounding.
        EXPECT_LE(tab.rect->LocalRect().z, bar.rect->PivotRect().z + 0.01f);
    }
}

TEST_F(KitWidgetsTest, CounterPlusIsATargetAndTheAmountFits) {
    CounterPill counter = BuildCounterPill(*canvas, "kit/star", "12,450", 330, true);
    int plus = 0;
    counter.plus.button->OnClick.Add(*counter.plus.button, [&] { ++plus; });
    Frames(1);
    EXPECT_GE(counter.plus.rect->sizeDelta.x, Theme::kMinTarget);
    EXPECT_FALSE(counter.value->Overflows());
    // The tap goes through the rect of the plus and must arrive as exactly one click.
    Tap(*counter.plus.rect);
    EXPECT_EQ(plus, 1);
}

TEST_F(KitWidgetsTest, PointerTapsOverAButtonWithoutTakingItsTaps) {
    KitButton button = BuildButton(*canvas, {.label = "Claim"});
    int clicks = 0;
    button.button->OnClick.Add(*button.button, [&] { ++clicks; });
    // The pointer is built on the button's own rect, so its hand lies over the place that is
    // tapped below.
    TutorialPointer pointer = BuildPointer(*button.rect);
    PlayPointerTap(pointer);
    Spinner spinner = BuildSpinner(*canvas);
    // Moved well away from the button, so that the spinner cannot get in the way of the tap.
    spinner.rect->anchoredPosition = {0, 600};
    Frames(20);
    EXPECT_NE(spinner.root->GetTransform().EulerZ(), 0.0f);
    // Taken before the tap and compared ten frames after it, which shows that clicking the button
    // does not stop the hand.
    const glm::vec2 before = pointer.hand->Rect().anchoredPosition;
    Tap(*button.rect);
    EXPECT_EQ(clicks, 1);
    Frames(10);
    EXPECT_NE(pointer.hand->Rect().anchoredPosition, before);  // the hand keeps tapping
}

}  // namespace
}  // namespace nest
