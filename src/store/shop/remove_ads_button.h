#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class IAPData;
class Text;

/// The shop's card that buys an end to the ads; the shop hides it once they are gone.
class RemoveAdsButton : public Component {
public:
    /// The product the layout names; its record is taken from the catalogue at start.
    std::string ProductId;
    std::shared_ptr<IAPData> Data;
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
