#pragma once

namespace nest {

class Object;
class UIViewHome;
class UIViewShop;
class UIViewSpecialOffer;

/// Builds the special offers: the pop-up's screen under the UI root, the milestone and flash buttons
/// in the home screen's offer column, and the store-offer card in the shop's first section.
UIViewSpecialOffer& BuildSpecialOffers(Object& uiRoot, UIViewHome& home, UIViewShop& shop);

}  // namespace nest
