#pragma once

#include <string>

namespace nest {

class IAPData;
class Text;

/// The list price as a bare number ("4.99"): what a card shows before the store has told its own.
std::string BarePrice(const IAPData& data);
/// Once the store is ready and `priceLocal` is not yet set, shows the store's own price on `text`
/// and sets `priceLocal`; every shop card calls it each frame.
void RefreshLocalPrice(bool& priceLocal, Text* text, const IAPData* data);

}  // namespace nest
