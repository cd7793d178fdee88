#pragma once

namespace nest {

class IAPHolidayOfferButton;
class IAPHolidayOfferShop;
class Object;
class UIViewHolidayIAP;
class UIViewHome;
class UIViewShop;

/// Builds the holiday screen with its pop-up under the UI root, the logic's bundles from the design
/// data, and hands it the shop card and the home button when they are given.
UIViewHolidayIAP& BuildUIViewHolidayIAP(Object& uiRoot, IAPHolidayOfferShop* shopCard,
                                        IAPHolidayOfferButton* homeButton);
/// Builds the holiday card in the shop's holiday holder.
IAPHolidayOfferShop& BuildIAPHolidayOfferShop(UIViewShop& shop);
/// Builds the holiday button on the home screen's left edge, under its side buttons.
IAPHolidayOfferButton& BuildIAPHolidayOfferButton(UIViewHome& home);

}  // namespace nest
