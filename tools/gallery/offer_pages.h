#pragma once

namespace nest {

class Scene;

/// The special offers over the home: the pop-up (`lastChance`: in its last chance), the home's offer
/// column, the shop's store-offer card and the last-chance message.
void BuildOfferPopupPage(Scene& scene, bool lastChance);
void BuildOfferColumnPage(Scene& scene);
void BuildOfferShopCardPage(Scene& scene);
void BuildOfferLastChanceMessagePage(Scene& scene);

}  // namespace nest
