/*
 * Drives the kit's button with pointer events on a headless screen and checks its pressed look,
 * its clicks, its disabled state and how its width follows its label. The fixture builds one
 * purple button with an icon, counts its clicks and notes the height at which its face rests. The
 * first three tests compare the face with that height and with the theme's values, while the last
 * two build buttons of their own.
 */
#include "foundation/kit/kit_button.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "kit_fixture.h"

namespace nest {
namespace {

class KitButtonTest : public testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        canvas = &MakeCanvas();
        button = BuildButton(*canvas, {.style = ButtonStyle::Purple, .label = "120", .icon = "kit/gem"});
        button.button->OnClick.Add(*button.button, [this] { ++clicks; });
        // A frame has to pass before the rest height is read, so that it is taken from a button
        // that has been laid out.
        Frames(1);
        restY = button.face->anchoredPosition.y;
    }

    RectTransform* canvas = nullptr;
    KitButton button;
    int clicks = 0;
    float restY = 0;
};

TEST_F(KitButtonTest, FaceSinksOntoTheLipWhileHeldAndClicksOnceOnRelease) {
    const Theme& theme = Theme::Get(GetApp());
    Press(*button.rect);
    // Holding for several frames shows that the face stays down and that no click comes before the
    // release.
    Frames(5);
    EXPECT_TRUE(button.button->IsHeld());
    EXPECT_FLOAT_EQ(button.face->anchoredPosition.y, restY - theme.button.pressDepth);
    EXPECT_EQ(clicks, 0);

    Release(Centre(*button.rect));
    EXPECT_FALSE(button.button->IsHeld());
    EXPECT_FLOAT_EQ(button.face->anchoredPosition.y, restY);
    EXPECT_EQ(clicks, 1);
    // Long enough for the click's animation to end and for a late second click to show up.
    Frames(30);
    EXPECT_EQ(clicks, 1);
    // The click's punch has died away and left the button its own size.
    EXPECT_FLOAT_EQ(button.root->GetTransform().localScale.x, 1.0f);
}

TEST_F(KitButtonTest, APressDraggedOffComesBackWithoutAClick) {
    Press(*button.rect);
    // The point is in canvas units and lies off the button; Screen turns it into the pixels that
    // pointer events use.
    const glm::vec2 away = Screen({100, 100});
    Push(PointerEvent::Type::Move, away);
    Frames(1);
    // The face is already up again while the pointer is still down, so leaving the button is
    // enough to raise it.
    EXPECT_FLOAT_EQ(button.face->anchoredPosition.y, restY);
    Release(away);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(button.face->anchoredPosition.y, restY);
}

TEST_F(KitButtonTest, ADisabledButtonIsGreyAndDeafUntilEnabledAgain) {
    const Theme& theme = Theme::Get(GetApp());
    SetButtonEnabled(button, false);
    EXPECT_EQ(button.faceFill->color, theme.buttons.disabled.face);
    EXPECT_TRUE(button.icon->greyscale);
    // A full press and release, which must neither count as a click nor leave the face sunk.
    Tap(*button.rect);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(button.face->anchoredPosition.y, restY);

    SetButtonEnabled(button, true);
    EXPECT_EQ(button.faceFill->color, theme.buttons.purple.face);
    EXPECT_EQ(button.lip->color, theme.buttons.purple.lip);
    EXPECT_FALSE(button.icon->greyscale);
    Tap(*button.rect);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitButtonTest, AnAutoWidthFitsItsLabelAtFullSize) {
    // No size is given, so the width comes from the label and icon, and the text must keep the
    // theme's full size instead of shrinking.
    KitButton wide = BuildButton(*canvas, {.label = "Continue to the next room", .icon = "kit/arrow"});
    KitButton narrow = BuildButton(*canvas, {.label = "OK"});
    Frames(1);
    EXPECT_FALSE(wide.label->Overflows());
    EXPECT_FLOAT_EQ(wide.label->Layout().FontSize(), Theme::Get(GetApp()).fonts.button);
    EXPECT_GT(wide.rect->sizeDelta.x, 600);
    EXPECT_GE(narrow.rect->sizeDelta.x, Theme::Get(GetApp()).button.minWidth);
    EXPECT_LT(narrow.rect->sizeDelta.x, 300);
}

TEST_F(KitButtonTest, AFixedWidthTooNarrowForItsLabelAtTheSmallestSizeGrows) {
    // At 300 units the German label does not fit even at the smallest text size. The text shrinks
    // to that size first, and only then does the button widen.
    KitButton tight = BuildVideoButton(*canvas, "Verdoppeln und einsammeln", {300, 0});
    Frames(1);
    EXPECT_GT(tight.rect->sizeDelta.x, 300);
    EXPECT_FALSE(tight.label->Overflows());
    EXPECT_FLOAT_EQ(tight.label->Layout().FontSize(), Theme::kMinTextSize);
}

}  // namespace
}  // namespace nest
