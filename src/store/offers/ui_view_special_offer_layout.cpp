/*
 * Assembles the special offers' scene objects and ties them together by handles: one canvas
 * carries both the logic component and its screen, two slots go into the home's column, and a card
 * goes into the shop. The home and the shop must be built before this runs, since their parts are
 * looked up here. No offer is filled in yet, so title and timers start empty.
 */
#include "store/offers/ui_view_special_offer_layout.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/scenes/screen_canvas.h"
#include "store/offers/iap_special_offer.h"
#include "store/offers/iap_special_offer_button.h"
#include "store/offers/iap_special_offer_shop.h"
#include "store/offers/ui_view_special_offer.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {

/// Above the shop (45), under the message box (60) that asks about a last chance.
constexpr int kSortOrder = 50;
constexpr float kOfferButton = 190;
constexpr glm::vec2 kButtonTimerSize{240, 60};
constexpr float kButtonGap = 24;
constexpr float kCardHeight = 560;
constexpr const char* kOfferExpiredSprite = "store/offer_expired";

/// One home slot: the bundle's picture on a round cream button, its time left on a pill below.
IAPSpecialOfferButton& BuildOfferButton(RectTransform& column, const char* name, float top) {
    KitButton button = BuildButton(column, {.style = ButtonStyle::Cream,
                                            .icon = "store/bundle_starter",
                                            .size = {kOfferButton, kOfferButton},
                                            .round = true});
    button.root->SetName(name);
    button.rect->anchorMin = button.rect->anchorMax = {0.5f, 1};
    // `top` is the button's upper edge, 0 at the column's top and negative below it; the centre
    // lies 95 further down.
    button.rect->anchoredPosition = {0, top - kOfferButton * 0.5f};
    CountdownLabel timer = BuildCountdownLabel(*button.rect, kButtonTimerSize, "");
    // The pill's centre is 15 below the button's lower edge, so 15 of its 60 lie over the button
    // and 45 hang out.
    timer.rect->anchorMin = timer.rect->anchorMax = {0.5f, 0};
    timer.rect->anchoredPosition = {0, -kButtonTimerSize.y * 0.25f};
    auto& slot = button.root->AddComponent<IAPSpecialOfferButton>();
    slot.Button = button.button;
    slot.Icon = button.icon;
    slot.TimerText = timer.text;
    return slot;
}

IAPSpecialOfferShop& BuildOfferShopCard(UIViewShop& shop) {
    // Needs the shop's special-offer section to be there already.
    RectTransform& holder = *shop.Sections[static_cast<std::size_t>(ShopSection::SpecialOffer)];
    BundleCard card =
        BuildBundleCard(holder, {.title = "", .size = {holder.Size().x, kCardHeight}, .itemSlots = 2});
    // Only the height changes, to make the section as tall as its card; the width was read from
    // the holder above.
    holder.sizeDelta.y = kCardHeight;
    card.card.root->SetName("SpecialOfferCard");
    card.buy.root->SetName("SpecialOfferBuyButton");
    auto& panel = card.card.root->AddComponent<IAPSpecialOfferShop>();
    panel.Card = card;
    panel.Holder = holder;
    return panel;
}

}  // namespace

UIViewSpecialOffer& BuildSpecialOffers(Object& uiRoot, UIViewHome& home, UIViewShop& shop) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewSpecialOffer", kSortOrder);
    OfferPopup popup = BuildOfferPopup(canvas, "");
    popup.buy.root->SetName("OfferBuyButton");
    // The close button is optional. The view takes its handle either way, and
    // UIViewSpecialOffer::Init tests it before use.
    if (popup.frame.close.root) popup.frame.close.root->SetName("OfferCloseButton");

    auto& offers = canvas.GetObject().AddComponent<IAPSpecialOffer>();
    offers.Popup = popup;
    auto& view = canvas.GetObject().AddComponent<UIViewSpecialOffer>();
    view.SpecialOffer = offers;
    view.CloseButton = popup.frame.close.button;
    // The view keeps a bare pointer and does not own the sprite, which has to stay loaded as long
    // as the view may use it.
    view.OfferExpiredSprite = &uiRoot.GetScene().GetApp().GetAssets().GetSprite(kOfferExpiredSprite);

    // Either look-up may come back empty. The pop-up and the shop card are then built all the
    // same, while OfferWall and the two buttons stay unset.
    Object* safe = home.GetObject().FindChild("SafeArea");
    Object* wall = safe ? safe->FindChild("OfferWall") : nullptr;
    if (RectTransform* column = wall ? wall->GetComponent<RectTransform>() : nullptr) {
        view.OfferWall = *wall;
        offers.MilestoneButton = BuildOfferButton(*column, "MilestoneOfferButton", 0);
        // The second slot starts 259 down: 190 for the first button, 45 for the part of its pill
        // that hangs out, and a gap of 24.
        offers.FlashButton = BuildOfferButton(*column, "FlashOfferButton",
                                              -(kOfferButton + kButtonTimerSize.y * 0.75f + kButtonGap));
    }
    offers.ShopPanel = BuildOfferShopCard(shop);
    return view;
}

}  // namespace nest
