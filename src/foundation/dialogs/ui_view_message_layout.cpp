/*
 * Assembles the message box once, from the outside in: a screen canvas, a popup on it, and in the
 * popup's body a column of icon, message and button row. A UIViewMessage component is added last
 * and given handles to those pieces, so the view can fill and switch them later without searching
 * the tree. The wiring relies on the references returned by each build step, not on object names.
 */
#include "foundation/dialogs/ui_view_message_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {
constexpr int kSortOrder = 60;
constexpr glm::vec2 kPanelSize{900, 900};
constexpr float kButtonRowHeight = 170;
// Two buttons and the 40 gap between them need 340 + 40 + 340 = 720, which fits the 800 wide row;
// wider buttons or a third one must be checked against that.
constexpr float kButtonWidth = 340;
constexpr float kMessageSize = 56;
}  // namespace

UIViewMessage& BuildUIViewMessage(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewMessage", kSortOrder);
    PopupFrame frame = BuildPopup(canvas, {.title = "", .size = kPanelSize, .closeButton = true});

    RectTransform& body = *frame.body;
    auto& column = body.GetObject().AddComponent<VerticalLayout>();
    column.spacing = 24;

    RectTransform& iconRect = AddUiChild(body, "Icon", {300, 300});
    Image& icon = AddPicture(iconRect, "ui/logo", 300);
    auto& iconElement = iconRect.GetObject().AddComponent<LayoutElement>();
    iconElement.preferredHeight = 300;
    // No share of spare height goes to the icon, nor to the button row below.
    iconElement.flexibleHeight = 0;

    RectTransform& messageRect = AddUiChild(body, "Message", {800, 300});
    Text& message = AddLabel(messageRect, "", kMessageSize, theme.colors.cocoa);
    // The message alone is flexible, so it takes the height left over. With the icon showing, the
    // rest uses 300 + 170 plus two gaps of 24, 518 in all.
    messageRect.GetObject().AddComponent<LayoutElement>().flexibleHeight = 1;

    RectTransform& row = AddUiChild(body, "Buttons", {800, kButtonRowHeight});
    auto& rowLayout = row.GetObject().AddComponent<HorizontalLayout>();
    rowLayout.spacing = 40;
    rowLayout.controlChildWidth = false;
    rowLayout.controlChildHeight = false;
    rowLayout.childForceExpandWidth = false;
    // Centring keeps the yes button in the middle when the no button is hidden.
    rowLayout.childAlignment = LayoutGroup::Alignment::MiddleCenter;
    auto& rowElement = row.GetObject().AddComponent<LayoutElement>();
    rowElement.preferredHeight = kButtonRowHeight;
    rowElement.flexibleHeight = 0;
    // The no button is added before the yes button because the row places its children in order.
    KitButton no = BuildButton(row, {.style = ButtonStyle::Cream, .label = "No", .size = {kButtonWidth, 0}});
    KitButton yes = BuildButton(row, {.style = ButtonStyle::Green, .label = "OK", .size = {kButtonWidth, 0}});
    no.root->SetName("NoButton");
    yes.root->SetName("YesButton");
    frame.close.root->SetName("CloseButton");

    // The view must sit on the canvas's own object: UIView looks for its Canvas there with
    // GetComponent.
    auto& view = canvas.GetObject().AddComponent<UIViewMessage>();
    view.TitleText = frame.title;
    view.MessageText = message;
    view.YesButtonText = yes.label;
    view.NoButtonText = no.label;
    view.YesButton = yes.button;
    view.NoButton = no.button;
    view.CloseButton = frame.close.button;
    view.LayoutRect = body;
    view.Icon = icon;
    view.Frame = frame;
    return view;
}

}  // namespace nest
