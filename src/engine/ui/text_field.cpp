/*
 * Edits a single line of UTF-8 text and mirrors it into a Text child with a blinking caret. Focus
 * and Blur only ask the event system to change the selection; OnSelect and OnDeselect then flip
 * focused_ and the platform's text entry. While focused, Update applies typed text first and the
 * editing keys after it, and places the caret last, once the value has settled. Edits decode the
 * value to code points, change it at caret_ and encode it again, so an index never lands inside a
 * multi-byte character.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/platform/platform.h"
#include "engine/time/clock.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_utf8.h"

namespace nest {

namespace {
// Rejects control characters below the space, line breaks and tabs among them, and DEL, which
// keeps the value on one line.
bool Typeable(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}
}  // namespace

void TextField::SetValue(std::string value, bool notify) {
    std::u32string chars = DecodeUtf8(value);
    std::erase_if(chars, [](char32_t c) { return !Typeable(c); });
    if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit) chars.resize(characterLimit);
    std::string clean = EncodeUtf8(chars);
    // The caret moves even when the value turns out equal and the function returns without a
    // refresh or an event. The count is in code points: "añ" is three bytes but puts the caret at
    // 2.
    caret_ = static_cast<int>(chars.size());
    if (clean == value_) return;
    value_ = std::move(clean);
    Refresh();
    if (notify) OnValueChanged(value_);
}

void TextField::Focus() {
    if (!focused_) GetApp().GetEventSystem().SetSelected(&GetObject());
}

void TextField::Blur() {
    EventSystem& events = GetApp().GetEventSystem();
    // The check keeps a field that is not selected, such as one being disabled, from clearing
    // another object's selection.
    if (events.Selected() == &GetObject()) events.SetSelected(nullptr);
}

bool TextField::CaretVisible() const {
    if (!focused_) return false;
    const double since = GetApp().GetClock().UnscaledTime() - blinkStart_;
    // The fraction of the current blink decides: at rate 2 the caret is on for a quarter second
    // and off for the next. A rate of 0 or below keeps it on.
    return caretBlinkRate <= 0 || std::fmod(since * caretBlinkRate, 1.0) < 0.5;
}

void TextField::OnPointerClick(PointerEventData& /*data*/) {
    Focus();
}

void TextField::OnSelect() {
    // A refused selection leaves focused_ false, so the matching OnDeselect returns early and
    // raises no OnEndEdit.
    if (!interactable || !IsActiveAndEnabled()) return;
    focused_ = true;
    caret_ = static_cast<int>(DecodeUtf8(value_).size());
    blinkStart_ = GetApp().GetClock().UnscaledTime();
    GetApp().GetPlatform().SetTextInput(true);
    PlaceCaret();
}

void TextField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    GetApp().GetPlatform().SetTextInput(false);
    PlaceCaret();
    OnEndEdit(value_);
}

void TextField::Start() {
    Refresh();
}

void TextField::OnDisable() {
    Blur();
}

void TextField::Update() {
    if (!focused_) return;
    Input& input = GetApp().GetInput();
    if (!input.text.empty()) Type(input.text);
    const int length = static_cast<int>(DecodeUtf8(value_).size());
    for (const Key key : input.keys) {
        switch (key) {
            case Key::Backspace:
                Erase(caret_ - 1, caret_);
                break;
            case Key::Delete:
                Erase(caret_, caret_ + 1);
                break;
            case Key::Left:
                caret_ = std::max(caret_ - 1, 0);
                break;
            case Key::Right:
                caret_ = std::min(caret_ + 1, length);
                break;
            case Key::Home:
                caret_ = 0;
                break;
            case Key::End:
                caret_ = length;
                break;
            case Key::Enter:
                // Submit is raised while the field still has the focus; after the blur, the return
                // drops the keys left in this frame.
                OnSubmit(value_);
                Blur();
                return;
            case Key::Escape:
                Blur();
                return;
            case Key::Tab:
                break;
        }
        // Restarting the blink keeps the caret visible while keys are coming in.
        blinkStart_ = GetApp().GetClock().UnscaledTime();
    }
    PlaceCaret();
}

void TextField::Type(const std::string& typed) {
    std::u32string chars = DecodeUtf8(value_);
    std::u32string added = DecodeUtf8(typed);
    std::erase_if(added, [](char32_t c) { return !Typeable(c); });
    // Only the new text is cut: with a limit of 10 and 8 characters present, two are accepted. A
    // value already over the limit leaves room for none.
    if (characterLimit > 0)
        added.resize(std::min<std::size_t>(added.size(),
                                           std::max(characterLimit - static_cast<int>(chars.size()), 0)));
    if (added.empty()) return;
    caret_ = std::clamp(caret_, 0, static_cast<int>(chars.size()));
    chars.insert(static_cast<std::size_t>(caret_), added);
    caret_ += static_cast<int>(added.size());
    value_ = EncodeUtf8(chars);
    Changed();
}

void TextField::Erase(int from, int to) {
    std::u32string chars = DecodeUtf8(value_);
    // Clamping makes Backspace at the start (-1 to 0) and Delete at the end empty ranges, which
    // return without raising a change.
    from = std::max(from, 0);
    to = std::min(to, static_cast<int>(chars.size()));
    if (from >= to) return;
    chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    caret_ = from;
    value_ = EncodeUtf8(chars);
    Changed();
}

void TextField::Changed() {
    blinkStart_ = GetApp().GetClock().UnscaledTime();
    Refresh();
    OnValueChanged(value_);
}

void TextField::Refresh() {
    if (Text* text = textComponent.Get()) {
        text->rich = false;  // what is typed is shown as typed, tags and all
        text->wrap = false;
        text->text = value_;
    }
    if (Text* hint = placeholder.Get()) hint->SetEnabled(value_.empty());
}

void TextField::PlaceCaret() {
    Text* text = textComponent.Get();
    if (!text) return;
    Image* caret = caretImage_.Get();
    if (!caret) {
        // The caret object is made on the first focus, so a field that is never edited has none.
        if (!focused_) return;
        Object& object = text->GetObject().CreateChild("Caret");
        auto& rect = object.AddComponent<RectTransform>();
        // Anchor and pivot sit at the text's top-left corner, which lets layout coordinates be
        // used directly, with y negated because it points up here.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.pivot = {0, 1};
        caret = &object.AddComponent<Image>();
        caret->raycastTarget = false;
        caretImage_ = caret;
    }
    // Set before the return below, so that losing the focus hides the caret.
    caret->SetEnabled(CaretVisible());
    if (!focused_) return;
    caret->color = text->color;

    // Where the caret's character starts, in the text's box (x right, y down from its top-left).
    const TextLayout& layout = text->Layout();
    const glm::vec2 box = text->Rect().Size();
    // Stands in when there is no line to measure: a font size of 40 gives a height of 48, centred
    // at top 16 in a box 80 high.
    float height = text->fontSize * 1.2f;
    float top = (box.y - height) * 0.5f;
    float x = text->horizontal == HorizontalAlign::Left     ? 0.0f
              : text->horizontal == HorizontalAlign::Center ? box.x * 0.5f
                                                            : box.x;
    if (!layout.Lines().empty()) {
        const TextLine& line = layout.Lines().front();
        top = line.top;
        height = line.height;
        x = line.left;
        for (const TextItem& item : layout.Items()) {
            // The caret stands at the left edge of the first item at or after its index. With
            // "abc" and caret 3 none matches, and x stays at the right edge of "c".
            if (item.charIndex >= caret_) {
                x = item.origin.x;
                break;
            }
            x = item.origin.x + item.advance;
        }
    }
    RectTransform& rect = caret->Rect();
    rect.anchoredPosition = {x - caretWidth * 0.5f, -top};
    rect.sizeDelta = {caretWidth, height};
}

}  // namespace nest
