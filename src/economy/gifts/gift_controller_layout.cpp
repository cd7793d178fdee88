/*
 * Lays out the gift pop-up from the outside in: canvas, popup frame, card, then the two buttons,
 * with offsets computed from the size constants at the top. The picture and the empty count are
 * only starting values. No click is bound here; the handles stored at the end are how the
 * controller reaches the parts it fills, shows and hides.
 */
#include "economy/gifts/gift_controller_layout.h"

#include "economy/gifts/gift_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_panel_view.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {
constexpr int kSortOrder = 70;
constexpr glm::vec2 kPanelSize{860, 900};
constexpr glm::vec2 kCardSize{420, 420};
constexpr float kIconSize = 280;
/// The picture sits high in the card, leaving the bottom to the count.
constexpr float kIconRaise = 50;
constexpr float kCountFont = 72;
constexpr glm::vec2 kCollectSize{440, 150};
constexpr float kToBoardSize = 150;
constexpr float kJackpotFont = 84;
}  // namespace

void BuildGiftPanel(Object& uiRoot, GiftController& controller) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "GiftPanel", kSortOrder);
    auto& group = canvas.GetObject().AddComponent<CanvasGroup>();
    // The panel starts fully transparent on an active object, and nothing in this function raises
    // the alpha.
    group.alpha = 0;
    auto& panel = canvas.GetObject().AddComponent<UIPanelView>();
    // No close button is requested, which leaves the two buttons built below as the pop-up's
    // controls.
    PopupFrame frame =
        BuildPopup(canvas, {.title = Strings::Get("GIFT_TITLE"), .size = kPanelSize, .closeButton = false});

    // The jackpot title rides over the ribbon in place of the standard one.
    RectTransform& jackpotRect = AddUiChild(*frame.ribbon->GetObject().GetComponent<RectTransform>(),
                                            "JackpotTitle", {kPanelSize.x, kJackpotFont * 1.4f});
    AddLabel(jackpotRect, Strings::Get("GIFT_JACKPOT"), kJackpotFont, theme.colors.white,
             theme.fonts.titleOutline, theme.colors.ribbonLine);
    // The standard title shows until the two are swapped through the handles stored below.
    jackpotRect.GetObject().SetActive(false);

    RectTransform& body = *frame.body;
    RectTransform& card = AddUiChild(body, "Card", kCardSize);
    card.anchorMin = card.anchorMax = {0.5f, 1};
    // -420 * 0.5 - 30 = -240 puts the card's centre 240 under the body's top edge, so 30 units
    // stay free above it.
    card.anchoredPosition = {0, -kCardSize.y * 0.5f - 30};
    AddShape(card, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);

    RectTransform& iconRect = AddUiChild(card, "Icon", {kIconSize, kIconSize});
    iconRect.anchoredPosition = {0, kIconRaise};
    // The icon and the count each get their own group, so either can fade without the other or the
    // whole panel.
    auto& iconGroup = iconRect.GetObject().AddComponent<CanvasGroup>();
    Image& icon = AddPicture(iconRect, "kit/gem", kIconSize);

    RectTransform& countRect = AddUiChild(card, "Count", {kCardSize.x - 40, kCountFont * 1.5f});
    countRect.anchorMin = countRect.anchorMax = {0.5f, 0};
    // The count is 108 high and centred 64 above the card's bottom edge, so it ends at 118. The
    // raised icon begins at 210 + 50 - 140 = 120, so the two don't overlap.
    countRect.anchoredPosition = {0, kCountFont * 0.75f + 10};
    auto& countGroup = countRect.GetObject().AddComponent<CanvasGroup>();
    Text& count =
        AddLabel(countRect, "", kCountFont, theme.colors.white, theme.fonts.labelOutline, theme.colors.cocoa);

    KitButton collect = BuildButton(
        body, {.style = ButtonStyle::Green, .label = Strings::Get("COLLECT"), .size = kCollectSize});
    collect.root->SetName("CollectButton");
    collect.rect->anchorMin = collect.rect->anchorMax = {0.5f, 0};
    collect.rect->anchoredPosition = {0, kCollectSize.y * 0.5f + 30};

    // Piece gifts fly to this button on their way to the reward stack.
    KitButton toBoard = BuildButton(body, {.style = ButtonStyle::Cream,
                                           .icon = "economy/to_board",
                                           .size = {kToBoardSize, kToBoardSize},
                                           .round = true});
    toBoard.root->SetName("GiftToBoardButton");
    toBoard.rect->anchorMin = toBoard.rect->anchorMax = {1, 0};
    toBoard.rect->anchoredPosition = {-kToBoardSize * 0.5f - 10, kCollectSize.y * 0.5f + 30};

    // Each assignment replaces the former handle, so a second build would leave the earlier panel
    // in the scene, out of the controller's reach.
    controller.giftPanelView = panel;
    controller.collectGiftButton = collect.button;
    controller.giftIconImage = icon;
    controller.giftCountText = count;
    controller.giftToBoardButton = toBoard.rect;
    controller.jackpotTitle = jackpotRect.GetObject();
    controller.standardTitle = frame.title->GetObject();
    controller.cgIcon = iconGroup;
    controller.cgCount = countGroup;
    controller.Frame = frame;
}

}  // namespace nest
