/*
 * Assembles the keep-or-load dialog from a screen canvas, a popup and two mirrored columns.
 * BuildSide makes one column, a summary card with its button below, and hands back only the two
 * handles the view needs later. The summaries start empty, because their text depends on the cloud
 * data passed to UIViewSyncAccount::Show. The view component is added last, once the widgets it
 * points to exist.
 */
#include "online/cloud/ui_view_sync_account_layout.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/card.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "online/cloud/ui_view_sync_account.h"

namespace nest {

namespace {
constexpr int kSortOrder = 60;  // over the settings screen that opens it
constexpr glm::vec2 kPanelSize{960, 1140};
constexpr float kQuestionHeight = 170;
constexpr glm::vec2 kCardSize{420, 600};
constexpr float kCardGap = 40;
constexpr float kPictureSize = 120;
constexpr float kButtonGap = 36;
constexpr float kButtonWidth = 380;

/// One side: a card with a picture and the game's summary, and under it the button that picks it.
struct Side {
    Handle<Text> summary;
    Handle<Button> button;
};

// Positions hang from the top centre of `body`, so y grows more negative going down; `x` is the
// column's centre. `name` prefixes the object names, for example LoadGameCard, LoadGameText and
// LoadGameButton.
Side BuildSide(RectTransform& body, const Theme& theme, float x, const std::string& title,
               const std::string& picture, ButtonSpec choice, const std::string& name) {
    Card card = BuildCard(body, kCardSize, title);
    card.root->SetName(name + "Card");
    card.rect->anchorMin = card.rect->anchorMax = {0.5f, 1.0f};
    // The position is that of the card's centre: -170 - 300 = -470, which puts its top edge right
    // under the question.
    card.rect->anchoredPosition = {x, -kQuestionHeight - kCardSize.y * 0.5f};

    RectTransform& icon = AddUiChild(*card.body, "Picture", glm::vec2(kPictureSize));
    icon.anchorMin = icon.anchorMax = {0.5f, 1.0f};
    icon.anchoredPosition = {0, -kPictureSize * 0.5f - 16};
    AddPicture(icon, picture, kPictureSize);

    // What the card has left for text: 420 - 40 = 380 wide, and 600 less the header, the picture's
    // 120 and 60 of spacing.
    const glm::vec2 textSize{kCardSize.x - 40,
                             kCardSize.y - theme.widgets.cardHeaderHeight - kPictureSize - 60};
    Handle<Text> summary = BuildBodyText(*card.body, "", textSize);
    summary->GetObject().SetName(name + "Text");
    summary->Rect().anchorMin = summary->Rect().anchorMax = {0.5f, 0.0f};
    summary->Rect().anchoredPosition = {0, textSize.y * 0.5f + 16};

    choice.size = {kButtonWidth, 0};
    KitButton button = BuildButton(body, choice);
    button.root->SetName(name + "Button");
    button.rect->anchorMin = button.rect->anchorMax = {0.5f, 1.0f};
    // The button's top edge is 36 below the card, at -170 - 600 - 36 = -806; half its height more
    // gives the centre.
    button.rect->anchoredPosition = {
        x, -kQuestionHeight - kCardSize.y - kButtonGap - theme.button.height * 0.5f};
    return {summary, button.button};
}

}  // namespace

UIViewSyncAccount& BuildUIViewSyncAccount(Object& parent) {
    const Theme& theme = Theme::Get(parent.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(parent, "UIViewSyncAccount", kSortOrder);
    // Without a close button, the panel itself offers no way out but the two choices.
    PopupFrame popup =
        BuildPopup(canvas, {.title = Strings::Get("SYNC_TITLE"), .size = kPanelSize, .closeButton = false});
    RectTransform& body = *popup.body;

    Handle<Text> question =
        BuildBodyText(body, Strings::Get("SYNC_QUESTION"), {kPanelSize.x - 80, kQuestionHeight});
    question->Rect().anchorMin = question->Rect().anchorMax = {0.5f, 1.0f};
    question->Rect().anchoredPosition = {0, -kQuestionHeight * 0.5f};

    // Half a card plus half the gap: (420 + 40) / 2 = 230, so the cards span -440 to -20 and 20 to
    // 440.
    const float x = (kCardSize.x + kCardGap) * 0.5f;
    const Side cloud =
        BuildSide(body, theme, -x, Strings::Get("SYNC_CLOUD_GAME"), "emoji:2601",
                  {.style = ButtonStyle::Green, .label = Strings::Get("SYNC_LOAD")}, "LoadGame");
    const Side local =
        BuildSide(body, theme, x, Strings::Get("SYNC_LOCAL_GAME"), "emoji:1F4F1",
                  {.style = ButtonStyle::Cream, .label = Strings::Get("SYNC_KEEP")}, "KeepCurrent");

    auto& view = canvas.GetObject().AddComponent<UIViewSyncAccount>();
    view._loadGameButton = cloud.button;
    view._keepCurrentButton = local.button;
    view._cloudGameText = cloud.summary;
    view._localGameText = local.summary;
    view.Frame = popup;
    return view;
}

}  // namespace nest
