#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class IAPData;
class Image;
class Text;

/// One gem pack of the shop: its picture, how many gems, and the price button that buys it.
class IAPButton : public Component {
public:
    /// The product the layout names; its record is taken from the catalogue at start.
    std::string ProductId;
    std::shared_ptr<IAPData> Data;
    Handle<Text> AmountText;
    Handle<Image> Icon;
    Handle<Text> PriceText;
    Handle<nest::Button> Button;
    bool priceLocal = false;

    void Start() override;
    /// Shows `Data` and wires the button.
    void Setup();
    void Update() override;
    void Buy();
};

}  // namespace nest
