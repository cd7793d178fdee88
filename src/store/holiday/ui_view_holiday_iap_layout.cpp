/*
 * Builds the holiday offer's three pieces of UI: the pop-up screen, the card in the shop and the
 * button on the home screen. The screen builder takes the card and the button as pointers and
 * hands them to the IAPHolidayOffer component, so they have to be built before it. Card and button
 * are left inactive here, and showing them is up to other code. The pop-up's widgets end up in the
 * offer's Popup, where the view finds the frame it opens.
 */
#include "store/holiday/ui_view_holiday_iap_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "store/holiday/iap_holiday_data.h"
#include "store/holiday/iap_holiday_offer.h"
#include "store/holiday/iap_holiday_offer_button.h"
#include "store/holiday/iap_holiday_offer_shop.h"
#include "store/holiday/ui_view_holiday_iap.h"
#include "store/shop/bundle_card_layout.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {

constexpr int kSortOrder = 55;
constexpr float kCardHeight = 780;  // three rows of contents: gems and energy, then four pieces
constexpr int kCardItems = 4;
// The home button stands on the left edge under the album and missions buttons, as large as they are.
constexpr float kButtonSize = 150;
constexpr float kButtonGap = 36;
// The plate is wider than the button: 220 against 150, so it sticks out by 35 on both sides.
constexpr glm::vec2 kButtonTimerSize{220, 52};
constexpr float kButtonTimerPlate = 56;

}  // namespace

UIViewHolidayIAP& BuildUIViewHolidayIAP(Object& uiRoot, IAPHolidayOfferShop* shopCard,
                                        IAPHolidayOfferButton* homeButton) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewHolidayIAP", kSortOrder);
    OfferPopup popup = BuildOfferPopup(canvas, "");
    // A holiday bundle has no "was" price.
    if (popup.fakeCost) popup.fakeCost->GetObject().Parent()->SetActive(false);

    auto& view = canvas.GetObject().AddComponent<UIViewHolidayIAP>();
    auto& logic = canvas.GetObject().AddComponent<IAPHolidayOffer>();
    // View and logic are components of the same canvas object; the view reaches the logic through
    // this handle when it opens and closes.
    view.HolidayOffer = Handle<IAPHolidayOffer>(&logic);
    view.CloseButton = popup.frame.close.button;
    if (popup.frame.close.root) popup.frame.close.root->SetName("HolidayCloseButton");
    if (popup.buy.root) popup.buy.root->SetName("HolidayBuyButton");
    // Whatever is needed from the local popup has to be read before this move, as the close button
    // and the two names above are. Afterwards the widgets belong to logic.Popup.
    logic.Popup = std::move(popup);
    logic.OfferIds = HolidayDesign::Read().Offers;
    logic.ShopPanel = Handle<IAPHolidayOfferShop>(shopCard);
    logic.HolidayButton = Handle<IAPHolidayOfferButton>(homeButton);
    return view;
}

IAPHolidayOfferShop& BuildIAPHolidayOfferShop(UIViewShop& shop) {
    // The shop's holiday section must already exist, because the holder is used straight away.
    RectTransform* holder = shop.Sections[static_cast<std::size_t>(ShopSection::Holiday)].Get();
    // The height is set before the card is built, so holder and card are both 780 tall.
    holder->sizeDelta.y = kCardHeight;
    BundleCard card = BuildBundleCard(*holder, {.title = Strings::Get("HOLIDAY_CARD_TITLE"),
                                                .size = {holder->Size().x, kCardHeight},
                                                .itemSlots = kCardItems});
    if (card.buy.root) card.buy.root->SetName("HolidayCardBuyButton");
    // The whole section is switched off, not just the card inside it. The component added next
    // sits on that same object.
    holder->GetObject().SetActive(false);
    auto& holiday = holder->GetObject().AddComponent<IAPHolidayOfferShop>();
    holiday.Card = std::move(card);
    return holiday;
}

IAPHolidayOfferButton& BuildIAPHolidayOfferButton(UIViewHome& home) {
    const Theme& theme = Theme::Get(home.GetApp());
    // It stands at the left edge above the piggy bank's button, left of the board button, in the band
    // under the room where no upgrade tag floats.
    RectTransform& missions = *home.DailyMissionButton->GetComponent<RectTransform>();
    // Both reference buttons must already be in place on the home screen, since the new button
    // takes its x from the missions button and its y from this one.
    RectTransform& toBoard = *home.ToBoardButton->GetComponent<RectTransform>();
    // Sharing the missions button's parent keeps the copied x in the same coordinate space.
    RectTransform& parent = *missions.GetObject().Parent()->GetComponent<RectTransform>();
    KitButton button = BuildButton(parent, {.style = ButtonStyle::Cream,
                                            .icon = "store/holiday_winter_button",
                                            .size = {kButtonSize, kButtonSize},
                                            .round = true});
    button.root->SetName("HolidayOfferButton");
    // Anchored to the parent's bottom left corner, so the copied x has to be a distance from the
    // left edge and the copied y one from the bottom. The button lands 150 + 36 = 186 above the
    // board button's position; a board button at y 130 would put it at 316.
    button.rect->anchorMin = button.rect->anchorMax = {0, 0};
    button.rect->anchoredPosition = {missions.anchoredPosition.x,
                                     toBoard.anchoredPosition.y + kButtonSize + kButtonGap};

    // The time left on a plate across the button's foot.
    RectTransform& plate = AddUiChild(*button.rect, "TimerPlate", {kButtonTimerSize.x, kButtonTimerPlate});
    plate.anchorMin = plate.anchorMax = {0.5f, 0};
    plate.anchoredPosition = {0, 0};
    // A corner radius of half the height, 28 of 56, gives the plate fully round ends.
    AddShape(plate, theme.colors.cream, kButtonTimerPlate * 0.5f, theme.widgets.lineWidth,
             theme.colors.creamLine);
    Handle<Text> timer = BuildTitleText(plate, "", kButtonTimerSize, theme.colors.cocoa);
    // Keeps a long time on one line instead of breaking it inside the plate.
    timer->wrap = false;

    auto& holiday = button.root->AddComponent<IAPHolidayOfferButton>();
    holiday.Button = button.button;
    holiday.Icon = button.icon;
    holiday.TimerText = timer;
    button.root->SetActive(false);
    return holiday;
}

}  // namespace nest
