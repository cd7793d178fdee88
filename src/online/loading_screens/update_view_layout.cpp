/*
 * Lays out the update prompt with the picture on top, the offer in the middle and the update
 * button at the bottom. The offer label is created empty and its text comes from
 * UpdateView::Start, which also uses both button handles, so the view must be fully wired before
 * Start runs.
 */
#include "online/loading_screens/update_view_layout.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "online/loading_screens/update_view.h"

namespace nest {

namespace {
// Below the network-error overlay, which uses 50.
constexpr int kSortOrder = 40;
constexpr glm::vec2 kPanelSize{880, 860};
constexpr float kPictureSize = 230;
constexpr glm::vec2 kUpdateSize{420, 0};
}  // namespace

UpdateView& BuildUpdateView(Object& parent) {
    const Theme& theme = Theme::Get(parent.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(parent, "UpdateView", kSortOrder);
    // This popup keeps its close button, which the view needs for dismissing an optional update
    // and hides for a forced one.
    PopupFrame popup = BuildPopup(canvas, {.title = Strings::Get("UPDATE_TITLE"), .size = kPanelSize});
    popup.close.root->SetName("CloseButton");
    RectTransform& body = *popup.body;

    RectTransform& picture = AddUiChild(body, "Picture", glm::vec2(kPictureSize));
    picture.anchorMin = picture.anchorMax = {0.5f, 1.0f};
    picture.anchoredPosition = {0, -kPictureSize * 0.5f - 10};
    AddPicture(picture, "emoji:1F381", kPictureSize);

    // The top inset of 230 + 30 = 260 clears the picture, which ends at 240; the bottom inset
    // clears the button by 40.
    RectTransform& text =
        AddStretchedChild(body, "Desc", {10, theme.button.height + 40, 10, kPictureSize + 30});
    Text& desc = AddLabel(text, "", theme.fonts.body, theme.colors.cocoa);

    KitButton update = BuildButton(
        body, {.style = ButtonStyle::Green, .label = Strings::Get("UPDATE_BUTTON"), .size = kUpdateSize});
    update.root->SetName("UpdateButton");
    update.rect->anchorMin = update.rect->anchorMax = {0.5f, 0.0f};
    update.rect->anchoredPosition = {0, theme.button.height * 0.5f};

    auto& view = canvas.GetObject().AddComponent<UpdateView>();
    view.Canvas = canvas.GetObject().GetComponent<Canvas>();
    view.UpdateButton = update.button;
    view.CloseButton = popup.close.button;
    view.Desc = desc;
    view.Frame = popup;
    return view;
}

}  // namespace nest
