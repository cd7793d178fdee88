#pragma once

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/popup_frame.h"
#include "store/shop/amount_widgets.h"

namespace nest {

class Image;
class Object;
class RectTransform;
class RoundedRect;
class Text;

/// The pop-up of one timed bundle: its title on the ribbon, a banner line, the big picture with its
/// sale badge, what it holds, the time left, the "was" price and the buy button. Shared by the
/// special offers and the holiday offers.
struct OfferPopup {
    PopupFrame frame;
    Handle<RoundedRect> banner;  // the coloured strip under the ribbon
    Handle<Text> bannerText;
    Handle<Image> icon;
    Handle<Image> saleTag;
    Handle<IAPGemInfo> gemInfo;
    Handle<IAPEnergyInfo> energyInfo;
    std::array<Handle<IAPItemInfo>, 4> items;
    Handle<IAPEventCurrencyInfo> eventCurrency;
    Handle<Object> fastEnergyOffer;
    CountdownLabel timer;
    Handle<Text> fakeCost;  // struck through
    KitButton buy;          // its label is the price
};

/// Builds the pop-up over `canvas` (a screen's canvas).
OfferPopup BuildOfferPopup(RectTransform& canvas, const std::string& title);

}  // namespace nest
