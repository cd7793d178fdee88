/*
 * Tests the kit's popup as a player meets it: readable and large enough to tap in several
 * languages and screen shapes, closed to taps on what lies behind it, and locked while it closes.
 * BuildGiftPopup puts together a full popup from the kit's builders for the size checks, while the
 * other two tests use a bare frame. Each test makes its canvas through the fixture, then runs
 * frames so that layout and animation take effect before anything is measured.
 */
#include "foundation/kit/popup_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/reward_row.h"
#include "foundation/kit/theme.h"
#include "kit_fixture.h"

namespace nest {
namespace {

using testing::KitFixture;

/// What one language says on the daily gift popup.
struct Words {
    const char* language;
    const char* title;
    const char* message;
    const char* claim;
    const char* watch;
};

// The same popup with labels of very different lengths, such as "x2" against "Verdoppeln" on one
// button, and with Japanese for a script without spaces between words.
const Words kLanguages[] = {
    {"en", "Daily Gift", "Come back tomorrow for an even bigger gift!", "Claim", "x2"},
    {"de", "Tägliches Geschenk", "Komm morgen wieder und hol dir ein noch größeres Geschenk ab!",
     "Einsammeln", "Verdoppeln"},
    {"fr", "Cadeau quotidien", "Reviens demain pour un cadeau encore plus gros !", "Récupérer", "Doubler"},
    {"ja", "デイリーギフト", "明日また来ると、もっと大きなギフトがもらえます!", "受け取る", "2倍"},
};

struct ScreenShape {
    const char* name;
    glm::ivec2 pixels;
};
// Both are 540 pixels across, which the fixture lays out as 1080 units, so only the height
// differs: 2340 units for the first and 1920 for the second.
const ScreenShape kScreens[] = {{"19x9", {540, 1170}}, {"16x9", {540, 960}}};

/// A popup the way a screen builds one: title, message, rewards and two buttons.
struct GiftPopup {
    PopupFrame frame;
    KitButton watch, claim;
};

GiftPopup BuildGiftPopup(RectTransform& canvas, const Words& words) {
    GiftPopup popup;
    popup.frame = BuildPopup(canvas, {.title = words.title, .size = {940, 660}});
    RectTransform& body = *popup.frame.body;
    Handle<Text> message = BuildBodyText(body, words.message, {820, 120});
    // Anchored to the middle of the body's top edge, so the offset of -60 moves the message down
    // from there.
    message->Rect().anchorMin = message->Rect().anchorMax = {0.5f, 1.0f};
    message->Rect().anchoredPosition = {0, -60};
    BuildRewardRow(body, {{"kit/star", "x50"}, {"kit/gem", "x5"}, {"kit/energy", "x20"}});
    // The height of 0 is not taken literally: the first test expects at least the smallest tap
    // target.
    popup.watch = BuildVideoButton(body, words.watch, {340, 0});
    popup.claim = BuildButton(body, {.style = ButtonStyle::Green, .label = words.claim, .size = {420, 0}});
    // Both buttons hang on the middle of the body's bottom edge, so the offsets below are sideways
    // from the centre and 75 up.
    popup.watch.rect->anchorMin = popup.watch.rect->anchorMax = {0.5f, 0.0f};
    popup.claim.rect->anchorMin = popup.claim.rect->anchorMax = {0.5f, 0.0f};
    popup.watch.rect->anchoredPosition = {-202, 75};
    popup.claim.rect->anchoredPosition = {182, 75};
    return popup;
}

glm::vec2 CanvasSize(const RectTransform& rect) {
    glm::vec2 corners[4];
    rect.CanvasCorners(corners);
    // Corner 0 is shared by both sides: the way to corner 3 gives the width and the way to corner
    // 1 the height. Measuring lengths keeps the result right for a turned rectangle, and the
    // canvas corners include any scaling.
    return {glm::length(corners[3] - corners[0]), glm::length(corners[1] - corners[0])};
}

class PopupFrameTest : public KitFixture {};

TEST_F(PopupFrameTest, TargetsAndTextsKeepTheirSizesInEveryLanguageAndShape) {
    for (const ScreenShape& screen : kScreens)
        for (const Words& words : kLanguages) {
            SCOPED_TRACE(std::string(screen.name) + " " + words.language);
            // Loads a new scene for each combination, so no earlier popup is left on the canvas.
            RectTransform& canvas = MakeCanvas(screen.pixels);
            GiftPopup popup = BuildGiftPopup(canvas, words);
            Frames(2);

            std::vector<Button*> buttons;
            popup.frame.root->GetComponentsInChildren<Button>(buttons);
            // The exact number makes sure that the loop below measures every button meant,
            // including the frame's own close button.
            ASSERT_EQ(buttons.size(), 3u);  // close, watch, claim
            for (Button* button : buttons) {
                const glm::vec2 size = CanvasSize(*button->GetObject().GetComponent<RectTransform>());
                EXPECT_GE(size.x, Theme::kMinTarget) << button->GetObject().Name();
                EXPECT_GE(size.y, Theme::kMinTarget) << button->GetObject().Name();
            }
            std::vector<Text*> texts;
            popup.frame.root->GetComponentsInChildren<Text>(texts);
            // A lower bound is enough here; it keeps the loop from passing on a popup whose texts
            // were not found.
            ASSERT_GE(texts.size(), 7u);
            for (Text* text : texts) {
                EXPECT_FALSE(text->Overflows()) << text->Label();
                EXPECT_GE(text->Layout().FontSize(), Theme::kMinTextSize) << text->Label();
            }
            EXPECT_LT(popup.watch.rect->LocalRect().z, popup.claim.rect->LocalRect().x);
            // The whole popup, ribbon included, stays on the screen.
            glm::vec2 corners[4];
            popup.frame.ribbon->Rect().CanvasCorners(corners);
            // The ribbon is checked against the top of the canvas and the panel against the
            // bottom, where y is 0.
            EXPECT_LE(corners[1].y, canvas_->Size().y);
            popup.frame.panel->CanvasCorners(corners);
            EXPECT_GE(corners[0].y, 0.0f);
        }
}

TEST_F(PopupFrameTest, TheDimTakesTapsMeantForWhatIsBehindIt) {
    RectTransform& canvas = MakeCanvas();
    KitButton behind = BuildButton(canvas, {.label = "Behind"});
    behind.rect->anchoredPosition = {0, -900};  // clear of the panel, under the dim
    int behindClicks = 0, closeClicks = 0;
    behind.button->OnClick.Add(*behind.button, [&] { ++behindClicks; });
    Frames(1);
    // Shows first that the button can be reached at this spot, as otherwise its silence under the
    // popup would prove nothing.
    Tap(*behind.rect);
    ASSERT_EQ(behindClicks, 1);

    PopupFrame popup = BuildPopup(canvas, {.title = "Daily Gift"});
    popup.close.button->OnClick.Add(*popup.close.button, [&] { ++closeClicks; });
    Frames(1);
    // Names what takes the tap: the dim itself is the topmost object there, so the tap is not
    // merely lost.
    EXPECT_EQ(GetApp().GetEventSystem().RaycastTop(Centre(*behind.rect)).object, &popup.dim->GetObject());
    Tap(*behind.rect);
    EXPECT_EQ(behindClicks, 1);
    // The dim must not cover the popup's own buttons.
    Tap(*popup.close.rect);
    EXPECT_EQ(closeClicks, 1);
}

TEST_F(PopupFrameTest, OpensFromSmallAndClosesLockedThenCallsBack) {
    const Theme& theme = Theme::Get(GetApp());
    RectTransform& canvas = MakeCanvas();
    PopupFrame popup = BuildPopup(canvas, {.title = "Daily Gift"});
    int closeClicks = 0, done = 0;
    popup.close.button->OnClick.Add(*popup.close.button, [&] { ++closeClicks; });

    PlayPopupOpen(popup);
    // One frame into the animation, the panel is still below its full size and the dim not yet
    // fully opaque.
    Frames(1);
    EXPECT_LT(popup.panel->GetTransform().localScale.x, 1.0f);
    EXPECT_LT(popup.dimGroup->alpha, 1.0f);
    // Turns the theme's seconds into frames at 60 a second. Opening and the punch after it are
    // added together, and the 5 extra frames make up for the fraction that the cast drops.
    Frames(static_cast<int>((theme.motion.popupOpen + theme.motion.punchSeconds) * 60) + 5);
    EXPECT_FLOAT_EQ(popup.panel->GetTransform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(popup.dimGroup->alpha, 1.0f);

    // The callback counts its calls, so one that never came and one that came twice would both be
    // noticed.
    PlayPopupClose(popup, [&] { ++done; });
    Tap(*popup.close.rect);  // while it closes, nothing on it can be pressed
    EXPECT_EQ(closeClicks, 0);
    // The tap has already used two frames of the closing time, so this wait goes well past its
    // end.
    Frames(static_cast<int>(theme.motion.popupClose * 60) + 5);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(popup.group->alpha, 0.0f);
    // More frames after the end show that the callback is not repeated.
    Frames(10);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace nest
