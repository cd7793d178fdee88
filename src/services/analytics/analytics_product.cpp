/*
 * Collects currencies, items and a price through chained calls, and ToJson assembles them into one
 * object, leaving out whatever was never added.
 */
#include "services/analytics/analytics_product.h"

namespace nest {

namespace {
JsonValue Entry(std::string name, std::string type, int amount) {
    JsonValue entry = JsonValue::MakeObject();
    entry.Add("name", std::move(name));
    entry.Add("type", std::move(type));
    entry.Add("amount", amount);
    return entry;
}
}  // namespace

AnalyticsProduct& AnalyticsProduct::AddVirtualCurrency(std::string name, std::string type, int amount) {
    virtualCurrencies_.Push(Entry(std::move(name), std::move(type), amount));
    return *this;
}

AnalyticsProduct& AnalyticsProduct::AddItem(std::string name, std::string type, int amount) {
    items_.Push(Entry(std::move(name), std::move(type), amount));
    return *this;
}

// Replaces an earlier price, unlike the two calls above, which append an entry each time, even for
// a repeated name.
AnalyticsProduct& AnalyticsProduct::SetRealCurrency(std::string currencyType, int amount) {
    realCurrency_ = JsonValue::MakeObject();
    realCurrency_.Add("type", std::move(currencyType));
    realCurrency_.Add("amount", amount);
    return *this;
}

JsonValue AnalyticsProduct::ToJson() const {
    JsonValue product = JsonValue::MakeObject();
    // An empty section is omitted, not written as an empty array. The price starts out null, which
    // marks it as not set, so a price of 0 is still written.
    if (virtualCurrencies_.Size() > 0) product.Add("virtualCurrencies", virtualCurrencies_);
    if (items_.Size() > 0) product.Add("items", items_);
    if (!realCurrency_.IsNull()) product.Add("realCurrency", realCurrency_);
    return product;
}

}  // namespace nest
