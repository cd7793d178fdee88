#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class IAPData;
class IAPEnergyInfo;
class IAPGemInfo;
class IAPItemInfo;
class Image;
class Text;

/// The bundle the shop always sells: gems, energy and up to four pieces for one price.
class PermBundleUI : public Component {
public:
    /// The product the layout names; its record is taken from the catalogue at start.
    std::string ProductId;
    std::shared_ptr<IAPData> Data;
    Handle<Image> Icon;
    Handle<Image> SaleTag;
    Handle<Button> PurchaseButton;
    Handle<Text> CostText;
    Handle<IAPGemInfo> GemInfo;
    Handle<IAPEnergyInfo> EnergyInfo;
    std::array<Handle<IAPItemInfo>, 4> ItemInfo;  // Item1Info to Item4Info
    bool priceLocal = false;

    void Start() override;
    /// Shows `Data` and wires the button.
    void Setup();
    void Update() override;
    void Buy();
};

}  // namespace nest
