#pragma once

#include <string>

#include "engine/data/json.h"

namespace nest {

/// A product record of the product-analytics service: virtual currencies, items and a real price,
/// as one parameter of an event.
class AnalyticsProduct {
public:
    AnalyticsProduct& AddVirtualCurrency(std::string name, std::string type, int amount);
    AnalyticsProduct& AddItem(std::string name, std::string type, int amount);
    /// `amount` in the currency's smallest unit (cents).
    AnalyticsProduct& SetRealCurrency(std::string currencyType, int amount);

    /// The parameter's value.
    JsonValue ToJson() const;

private:
    JsonValue virtualCurrencies_ = JsonValue::MakeArray();
    JsonValue items_ = JsonValue::MakeArray();
    JsonValue realCurrency_;
};

}  // namespace nest
