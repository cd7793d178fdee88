#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/popup_frame.h"

namespace nest {

class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;

/// The game-wide message box: a title, a message, a yes button with an optional no and close button,
/// an optional icon, and an action per button. A new message replaces the one shown; there is no queue.
class UIViewMessage : public UIView<UIViewMessage> {
public:
    using Action = std::function<void()>;

    /// The font size that asks for automatic sizing of the message.
    static constexpr float kAutoFontSize = 65.0f;

    Event<> OnYesClicked;
    Event<> OnNoClicked;

    Handle<Text> TitleText;
    Handle<Text> MessageText;
    Handle<Text> YesButtonText;
    Handle<Text> NoButtonText;
    Handle<Button> YesButton;
    Handle<Button> NoButton;
    Handle<Button> CloseButton;
    /// Rebuilt at once after filling, so that the box fits its content.
    Handle<RectTransform> LayoutRect;
    Handle<Image> Icon;
    /// The panel that pops in as the box opens.
    PopupFrame Frame;

    /// Opens the box. The title "ERROR" and the yes text "OK" are shown localized; everything else as
    /// passed (callers localize their own texts). An empty no text hides the no button.
    static void ShowMessage(const std::string& message, const std::string& title = "ERROR",
                            const std::string& yesButton = "OK", const std::string& noButton = "",
                            Action YesAction = {}, Action NoAction = {}, float fontSize = kAutoFontSize,
                            const Sprite* iconSprite = nullptr, bool showClose = false,
                            float iconSize = 300.0f, bool nativeSize = false);

    /// Runs the yes (or no) action, then closes, unless the action opened another message.
    void HandleOnClick(bool yes);

    void Init(UIController& uiController) override;

protected:
    void OnOpen() override;

private:
    void Fill(const std::string& message, const std::string& title, const std::string& yesButton,
              const std::string& noButton, Action YesAction, Action NoAction, float fontSize,
              const Sprite* iconSprite, bool showClose, float iconSize, bool nativeSize);

    /// Counts the messages shown, so that a click can tell whether its action opened one.
    int shown_ = 0;
};

}  // namespace nest
