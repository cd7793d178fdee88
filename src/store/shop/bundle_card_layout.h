#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "foundation/kit/card.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/kit_button.h"
#include "store/shop/amount_widgets.h"

namespace nest {

class Image;
class Object;
class RectTransform;
class Text;

struct BundleCardSpec {
    std::string title;
    glm::vec2 size{960, 560};
    /// How many piece widgets the card has room for (0 to 4).
    int itemSlots = 2;
    glm::vec4 headerColor{0, 0, 0, 0};
};

/// A shop card that sells one bundle: its picture with an optional sale badge, what it holds, the
/// time left, and a green price button, with a sold-out plate that takes the button's place. Shared by
/// the deals, the store offer and the holiday card.
struct BundleCard {
    Card card;
    Handle<Image> icon;
    Handle<Image> saleTag;  // hidden until given a sprite
    Handle<IAPGemInfo> gemInfo;
    Handle<IAPEnergyInfo> energyInfo;
    std::array<Handle<IAPItemInfo>, 4> items;  // only `itemSlots` of them are built
    Handle<IAPEventCurrencyInfo> eventCurrency;
    CountdownLabel timer;
    KitButton buy;  // its label is the price
    Handle<Object> soldOut;
    Handle<Object> removeAdsMark;
};

/// Builds the card under `parent`, centred; every amount widget starts hidden.
BundleCard BuildBundleCard(RectTransform& parent, const BundleCardSpec& spec);

/// Shows `sprite` on a sale badge, or hides it for an empty name.
void ShowSaleTag(Image& badge, const std::string& sprite);

}  // namespace nest
