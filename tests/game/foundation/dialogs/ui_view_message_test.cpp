// The message box: what it shows, and what its buttons do.
#include <gtest/gtest.h>

#include "../scenes/game_scene_test.h"
#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"

namespace nest {
namespace {

// Shows messages and checks their texts, their optional parts and the order in which a button's
// action and the closing happen. All calls go to the one instance behind Box, so several messages
// in a row also show whether anything of the last one is left over. Buttons are pressed through
// OnClick, and their actions write to a local log or flag that is compared afterwards.
class UIViewMessageTest : public testing::GameSceneTest {
protected:
    UIViewMessage& Box() { return *UIViewMessage::Instance(); }
    bool Visible(const Handle<Button>& button) { return button->GetObject().ActiveSelf(); }
};

TEST_F(UIViewMessageTest, OnlyTheDefaultTitleAndYesTextAreLocalized) {
    struct Case {
        std::string title, yes, shownTitle, shownYes;
    };
    // Only the exact texts "ERROR" and "OK" are looked up; "error" and "ok" differ in case and are
    // shown as given.
    for (const Case& c : {Case{"ERROR", "OK", Strings::Get("ERROR"), Strings::Get("OK")},
                          Case{"Nice!", "Collect", "Nice!", "Collect"}, Case{"error", "ok", "error", "ok"}}) {
        UIViewMessage::ShowMessage("TEXT_KEY_AS_GIVEN", c.title, c.yes);
        EXPECT_EQ(Box().TitleText->text, c.shownTitle);
        EXPECT_EQ(Box().YesButtonText->text, c.shownYes);
        EXPECT_EQ(Box().MessageText->text, "TEXT_KEY_AS_GIVEN");
    }
    // Gives the first case its meaning: if the lookup returned the key itself, a localized title
    // could not be told from an untouched one.
    EXPECT_NE(Strings::Get("ERROR"), "ERROR");
}

TEST_F(UIViewMessageTest, SizeButtonsAndIconFollowTheCall) {
    // With nothing but the message, the text sizes itself and the No button, close button and icon
    // stay hidden.
    UIViewMessage::ShowMessage("m");
    EXPECT_TRUE(UIViewMessage::IsOpen());
    EXPECT_TRUE(Box().MessageText->autoSize);
    EXPECT_FALSE(Visible(Box().NoButton));
    EXPECT_FALSE(Visible(Box().CloseButton));
    EXPECT_FALSE(Box().Icon->GetObject().ActiveSelf());

    const Sprite& sprite = GetApp().GetAssets().GetSprite("ui/logo", 200);
    // After the two empty actions come the font size, the icon, the close button's switch and the
    // icon's size. Naming a font size is what turns autoSize off.
    UIViewMessage::ShowMessage("m", "T", "Yes", "No", {}, {}, 45, &sprite, true, 250);
    EXPECT_FALSE(Box().MessageText->autoSize);
    EXPECT_FLOAT_EQ(Box().MessageText->fontSize, 45);
    EXPECT_TRUE(Visible(Box().NoButton));
    EXPECT_EQ(Box().NoButtonText->text, "No");
    EXPECT_TRUE(Visible(Box().CloseButton));
    EXPECT_TRUE(Box().Icon->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Box().Icon->Rect().Size().y, 250);  // drawn square, as the picture keeps its shape
    EXPECT_TRUE(Box().Icon->preserveAspect);
}

TEST_F(UIViewMessageTest, ButtonsRunTheirActionThenClose) {
    std::vector<std::string> log;
    // The Yes action asks IsOpen at the moment it runs, so the logged text itself tells whether it
    // came before the closing.
    UIViewMessage::ShowMessage(
        "first", "T", "Yes", "No",
        [&] { log.push_back(UIViewMessage::IsOpen() ? "yes while open" : "yes after close"); },
        [&] { log.push_back("no"); });
    Box().YesButton->OnClick();
    EXPECT_EQ(log, (std::vector<std::string>{"yes while open"}));
    EXPECT_FALSE(UIViewMessage::IsOpen());

    // A new message drops the old one's actions.
    UIViewMessage::ShowMessage("second", "T", "Yes", "No");
    // Both buttons are pressed although the second message has no actions; a leftover from the
    // first would add a second log entry.
    Box().YesButton->OnClick();
    Box().NoButton->OnClick();
    EXPECT_EQ(log.size(), 1u);

    UIViewMessage::ShowMessage(
        "third", "T", "Yes", "No", [&] { log.push_back("yes"); }, {}, 65, nullptr, true);
    // Closing this way runs no action, even though one is set for Yes.
    Box().CloseButton->OnClick();
    EXPECT_FALSE(UIViewMessage::IsOpen());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(UIViewMessageTest, AMessageOpenedByAnActionStaysOpen) {
    bool followUpConfirmed = false;
    // The inner call refills the same box while the first Yes press is still being handled. As
    // closing follows the action, the box has to notice the new message or it would close that one
    // too.
    UIViewMessage::ShowMessage("Sell it?", "Sell", "Yes", "No", [&] {
        UIViewMessage::ShowMessage("Sold!", "Done", "OK", "", [&] { followUpConfirmed = true; });
    });
    Box().YesButton->OnClick();
    ASSERT_TRUE(UIViewMessage::IsOpen());
    EXPECT_EQ(Box().MessageText->text, "Sold!");
    // The empty No text hides the button that the first message had shown.
    EXPECT_FALSE(Visible(Box().NoButton));

    Box().YesButton->OnClick();
    EXPECT_TRUE(followUpConfirmed);
    EXPECT_FALSE(UIViewMessage::IsOpen());
}

}  // namespace
}  // namespace nest
