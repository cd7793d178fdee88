#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace nest {

class Image;
class Text;

/// One line of typed text shown through a Text: a tap focuses it (and asks the platform for text
/// entry), typing and the editing keys change it at the caret, Enter submits and a tap elsewhere
/// ends the edit. Give the field a graphic to tap, and a Text child to show the value.
class TextField : public Component,
                  public IPointerClickHandler,
                  public ISelectHandler,
                  public IDeselectHandler {
public:
    /// Shows the value; the field sets it to plain text on one line.
    Handle<Text> textComponent;
    /// Shown instead while the value is empty.
    Handle<Text> placeholder;
    /// Most characters (code points) the value may hold; 0: no limit.
    int characterLimit = 0;
    bool interactable = true;
    float caretWidth = 4.0f;
    /// Caret blinks per second, on half of each.
    float caretBlinkRate = 1.0f;

    Event<const std::string&> OnValueChanged;
    /// Enter was pressed.
    Event<const std::string&> OnSubmit;
    /// The field lost the focus (after a submit too).
    Event<const std::string&> OnEndEdit;

    const std::string& Value() const { return value_; }
    /// Replaces the value (cut to the limit), the caret going to its end.
    void SetValue(std::string value, bool notify = true);
    bool Focused() const { return focused_; }
    /// Takes or gives up the keyboard focus through the event system.
    void Focus();
    void Blur();
    /// The caret's place, in code points from the start.
    int CaretIndex() const { return caret_; }
    /// Shown this frame (blinking while focused).
    bool CaretVisible() const;

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Type(const std::string& typed);
    void Erase(int from, int to);
    void Changed();
    void Refresh();
    void PlaceCaret();

    std::string value_;
    int caret_ = 0;
    bool focused_ = false;
    double blinkStart_ = 0;
    Handle<Image> caretImage_;
};

}  // namespace nest
