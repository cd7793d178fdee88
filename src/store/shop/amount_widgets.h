#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/records/merge_type.h"

namespace nest {

class Button;
class Image;
class Object;
class RectTransform;
class Text;

// The small widgets that show what a bundle holds, on every shop card, offer card and offer pop-up:
// a picture and an amount side by side. Each starts hidden; `Setup` shows it for what it is given.

/// Gems: the gem pile grows with the amount.
class IAPGemInfo : public Component {
public:
    Handle<Text> GemAmount;
    Handle<Image> GemIcon;

    /// Nothing for 0 or less.
    void Setup(int amount);
};

/// Energy, or minutes of infinite energy (which win when both are given).
class IAPEnergyInfo : public Component {
public:
    Handle<Text> EnergyAmount;
    Handle<Image> EnergyIcon;
    Handle<Object> Infinity;
    Handle<Text> InfiniteTimerText;
    /// Small, medium and large.
    std::array<Handle<Object>, 3> EnergySprites;

    void Setup(int energy, int infiniteMinutes);
};

/// One kind of piece and how many; its info button opens the piece's chain.
class IAPItemInfo : public Component {
public:
    Handle<Image> Icon;
    Handle<Text> ItemAmountText;
    Handle<Button> InfoButton;

    void Setup(MergeType type, int level, int count);
};

/// The current event's currency.
class IAPEventCurrencyInfo : public Component {
public:
    Handle<Text> CurrencyAmount;
    Handle<Image> CurrencyIcon;

    /// Nothing for 0 or less.
    void Setup(int amount);
};

/// The widgets, each built hidden under `parent`, centred, of `size` (move them through their
/// object's RectTransform). `size.y` sets the picture; the amount takes the rest of the width.
IAPGemInfo& BuildGemInfo(RectTransform& parent, glm::vec2 size);
IAPEnergyInfo& BuildEnergyInfo(RectTransform& parent, glm::vec2 size);
IAPItemInfo& BuildItemInfo(RectTransform& parent, glm::vec2 size);
IAPEventCurrencyInfo& BuildEventCurrencyInfo(RectTransform& parent, glm::vec2 size);

}  // namespace nest
