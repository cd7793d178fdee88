/*
 * Lays out the network-error popup in three bands: a picture at the top, the message stretched
 * between, and the OK button at the bottom. The view component is attached to the canvas's own
 * object and then given the handles it works with. Its Start uses OkayButton, so the wiring has to
 * be finished before Start runs.
 */
#include "online/loading_screens/network_error_view_layout.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "foundation/startup/loading_controller.h"
#include "online/loading_screens/network_error_view.h"

namespace nest {

namespace {
// Above the update prompt, which uses 40.
constexpr int kSortOrder = 50;
constexpr glm::vec2 kPanelSize{880, 860};
constexpr float kPictureSize = 230;
constexpr glm::vec2 kOkSize{380, 0};
}  // namespace

NetworkErrorView& BuildNetworkErrorView(Object& parent, LoadingController& loadingController) {
    const Theme& theme = Theme::Get(parent.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(parent, "NetworkErrorView", kSortOrder);
    PopupFrame popup = BuildPopup(
        canvas, {.title = Strings::Get("NETWORK_ERROR_TITLE"), .size = kPanelSize, .closeButton = false});
    RectTransform& body = *popup.body;

    RectTransform& picture = AddUiChild(body, "Picture", glm::vec2(kPictureSize));
    picture.anchorMin = picture.anchorMax = {0.5f, 1.0f};
    // The centre sits at -115 - 10 = -125, so the picture covers 10 to 240 below the top edge.
    picture.anchoredPosition = {0, -kPictureSize * 0.5f - 10};
    AddPicture(picture, "emoji:1F50C", kPictureSize);

    // The insets keep the message clear of its neighbours: 230 + 30 = 260 from the top leaves 20
    // under the picture, and the button's height plus 40 leaves 40 above the button.
    RectTransform& text =
        AddStretchedChild(body, "Message", {10, theme.button.height + 40, 10, kPictureSize + 30});
    AddLabel(text, Strings::Get("NETWORK_ERROR_DESC"), theme.fonts.body, theme.colors.cocoa);

    KitButton ok =
        BuildButton(body, {.style = ButtonStyle::Green, .label = Strings::Get("OK"), .size = kOkSize});
    ok.root->SetName("OkayButton");
    ok.rect->anchorMin = ok.rect->anchorMax = {0.5f, 0.0f};
    ok.rect->anchoredPosition = {0, theme.button.height * 0.5f};

    auto& view = canvas.GetObject().AddComponent<NetworkErrorView>();
    view._loadingController = loadingController;
    view.Canvas = canvas.GetObject().GetComponent<Canvas>();
    view.OkayButton = ok.button;
    view.Frame = popup;
    return view;
}

}  // namespace nest
