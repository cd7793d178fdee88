/*
 * Shows one reusable message box whose content is replaced by each call. `ShowMessage` finds the
 * view and passes everything to `Fill`, which sets texts, icon, buttons and actions, rebuilds the
 * layout and opens the view. The yes and no buttons go through `HandleOnClick`, which runs the
 * stored action before closing; the close button runs neither. The counter `shown_` links the two,
 * telling a click whether its action has filled the box again.
 */
#include "foundation/dialogs/ui_view_message.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/localization/strings.h"

namespace nest {

namespace {
/// The icon height the message box's layout is built for.
constexpr float kRestingIcon = 300;
}  // namespace

void UIViewMessage::ShowMessage(const std::string& message, const std::string& title,
                                const std::string& yesButton, const std::string& noButton, Action YesAction,
                                Action NoAction, float fontSize, const Sprite* iconSprite, bool showClose,
                                float iconSize, bool nativeSize) {
    UIViewMessage* view = Instance();
    if (!view) {
        LogError("UIViewMessage is not in the scene; the message \"{}\" is not shown", message);
        return;
    }
    view->Fill(message, title, yesButton, noButton, std::move(YesAction), std::move(NoAction), fontSize,
               iconSprite, showClose, iconSize, nativeSize);
}

void UIViewMessage::Fill(const std::string& message, const std::string& title, const std::string& yesButton,
                         const std::string& noButton, Action YesAction, Action NoAction, float fontSize,
                         const Sprite* iconSprite, bool showClose, float iconSize, bool nativeSize) {
    ++shown_;
    // Actions of the previous message must go first, or its answers would run together with the
    // new ones.
    OnYesClicked.Clear();
    OnNoClicked.Clear();

    // The literals "ERROR" here and "OK" below are swapped for their localized texts; any other
    // title or label is shown as passed, so callers localize it themselves.
    TitleText->text = title == "ERROR" ? Strings::Get("ERROR") : title;
    MessageText->text = message;
    if (fontSize == kAutoFontSize) {
        MessageText->autoSize = true;
    } else {
        MessageText->autoSize = false;
        MessageText->fontSize = fontSize;
    }
    YesButtonText->text = yesButton == "OK" ? Strings::Get("OK") : yesButton;

    auto* element = Icon->GetComponent<LayoutElement>();
    // The panel is built with room for an icon of `kRestingIcon` units and grows by what a taller
    // one needs, so that the message keeps its room; it holds that growth until the next message.
    const float grownBefore = element ? std::max(0.0f, element->preferredHeight - kRestingIcon) : 0;
    if (iconSprite) {
        Icon->SetSprite(*iconSprite);
        if (nativeSize)
            Icon->SetNativeSize();
        else
            Icon->Rect().Resize(glm::vec2(iconSize));
        // Read after the resize, so the layout reserves the height the icon really got, native or
        // given.
        if (element) element->preferredHeight = Icon->Rect().Size().y;
        Icon->GetObject().SetActive(true);
    } else {
        // Back to the resting height, so a message without an icon also takes away the growth left
        // by the last one.
        if (element) element->preferredHeight = kRestingIcon;
        Icon->GetObject().SetActive(false);
    }
    const float grown = element ? std::max(0.0f, element->preferredHeight - kRestingIcon) : 0;
    // Removes the old growth and adds the new. After an icon 360 high, one of 420 changes the
    // panel by -60 + 120 = 60 units; a following message without an icon takes off 120. Without a
    // layout element both growths are 0 and the panel keeps its size.
    if (Frame.panel && grown != grownBefore) {
        const glm::vec2 size = Frame.panel->Size();
        Frame.panel->Resize({size.x, size.y - grownBefore + grown});
    }

    // An empty label means a message with a single answer.
    NoButton->GetObject().SetActive(!noButton.empty());
    if (!noButton.empty()) NoButtonText->text = noButton;
    if (YesAction) OnYesClicked.Add(*this, std::move(YesAction));
    if (NoAction) OnNoClicked.Add(*this, std::move(NoAction));
    CloseButton->GetObject().SetActive(showClose);
    // Comes after the texts, icon and buttons are settled, so the layout is computed from the
    // final content before the box opens.
    if (LayoutRect) LayoutRebuilder::RebuildNow(*LayoutRect);
    OpenView();
}

void UIViewMessage::HandleOnClick(bool yes) {
    // An action may show another message in this same view. If `shown_` was 4 and the action makes
    // it 5, closing would hide the new message, so the view stays open. With no action stored, the
    // click simply closes the box.
    const int shown = shown_;
    (yes ? OnYesClicked : OnNoClicked)();
    if (shown_ == shown) CloseView();
}

void UIViewMessage::OnOpen() {
    if (Frame.root) PlayPopupOpen(Frame);
    UIView::OnOpen();
}

void UIViewMessage::Init(UIController& uiController) {
    UIView::Init(uiController);
    YesButton->OnClick.Add(*this, [this] { HandleOnClick(true); });
    NoButton->OnClick.Add(*this, [this] { HandleOnClick(false); });
    CloseButton->OnClick.Add(*this, [this] { CloseView(); });
}

}  // namespace nest
