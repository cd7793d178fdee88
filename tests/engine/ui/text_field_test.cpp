// Typing into a field: focus by tapping, the caret and the editing keys, the limit, submitting
// with Enter and ending the edit by tapping elsewhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "ui_fixture.h"

namespace nest {
namespace {

using ::testing::ElementsAre;

class TextFieldTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas& canvas = MakeCanvas();
        Image& background = MakeImage(canvas.GetObject(), "name", {600, 120});
        field_ = &background.GetObject().AddComponent<TextField>();
        text_ = &MakeRect(background.GetObject(), "value", {560, 100}).GetObject().AddComponent<Text>();
        text_->horizontal = HorizontalAlign::Left;
        hint_ = &MakeRect(background.GetObject(), "hint", {560, 100}).GetObject().AddComponent<Text>();
        hint_->text = "Your name";
        field_->textComponent = text_;
        field_->placeholder = hint_;
        field_->characterLimit = 8;
        field_->OnSubmit.Add(*field_, [this](const std::string& v) { events_.push_back("submit " + v); });
        field_->OnEndEdit.Add(*field_, [this](const std::string& v) { events_.push_back("end " + v); });
        MakeImage(canvas.GetObject(), "elsewhere", {200, 200}, {0, -600});
        Frames(1);
    }
    void Type(const std::string& typed, std::vector<Key> keys = {}) {
        GetApp().GetInput().text = typed;
        GetApp().GetInput().keys = std::move(keys);
        Frames(1);
    }

    TextField* field_ = nullptr;
    Text* text_ = nullptr;
    Text* hint_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(TextFieldTest, TapTypeEditAndSubmit) {
    EXPECT_TRUE(hint_->Enabled());
    Type("ignored");  // not focused yet
    EXPECT_EQ(field_->Value(), "");

    Tap(Px({540, 1170}));
    ASSERT_TRUE(field_->Focused());
    EXPECT_EQ(GetApp().GetEventSystem().Selected(), &field_->GetObject());
    Type("Zoë<b>");
    EXPECT_EQ(field_->Value(), "Zoë<b>");
    EXPECT_EQ(text_->text, "Zoë<b>");
    EXPECT_FALSE(text_->rich);  // shown as typed
    EXPECT_FALSE(hint_->Enabled());
    EXPECT_EQ(field_->CaretIndex(), 6);

    // Editing at the caret: code points, not bytes.
    Type("", {Key::Backspace, Key::Home, Key::Right, Key::Right, Key::Right, Key::Backspace});
    EXPECT_EQ(field_->Value(), "Zo<b");
    EXPECT_EQ(field_->CaretIndex(), 2);
    Type("e\n\x7f", {Key::End, Key::Delete});
    EXPECT_EQ(field_->Value(), "Zoe<b");  // control characters are dropped
    Type("123456789");
    EXPECT_EQ(field_->Value(), "Zoe<b123");  // cut at the limit of 8

    // The caret sits after the last character and blinks.
    const Object* caret = text_->GetObject().FindChild("Caret");
    ASSERT_NE(caret, nullptr);
    const float caretX = caret->GetComponent<RectTransform>()->anchoredPosition.x;
    Type("", {Key::Left, Key::Left, Key::Left});
    EXPECT_LT(caret->GetComponent<RectTransform>()->anchoredPosition.x, caretX - 20);
    EXPECT_TRUE(field_->CaretVisible());
    Frames(36);  // 0.6 s
    EXPECT_FALSE(field_->CaretVisible());

    Type("", {Key::Enter});
    EXPECT_FALSE(field_->Focused());
    EXPECT_EQ(GetApp().GetEventSystem().Selected(), nullptr);
    EXPECT_THAT(events_, ElementsAre("submit Zoe<b123", "end Zoe<b123"));
    EXPECT_FALSE(caret->GetComponent<Image>()->Enabled());
}

TEST_F(TextFieldTest, ATapElsewhereEndsTheEdit) {
    Tap(Px({540, 1170}));
    Type("Al");
    Tap(Px({540, 570}));
    EXPECT_FALSE(field_->Focused());
    EXPECT_THAT(events_, ElementsAre("end Al"));
    Type("x");
    EXPECT_EQ(field_->Value(), "Al");

    field_->SetValue("");
    Frames(1);
    EXPECT_TRUE(hint_->Enabled());
    // A field that cannot be used does not take the focus.
    field_->interactable = false;
    Tap(Px({540, 1170}));
    EXPECT_FALSE(field_->Focused());
}

}  // namespace
}  // namespace nest
