/*
 * Builds the label for a price: stars on a first line that ends in a newline, then gems, or the
 * free text.
 */
#include "economy/wallets/cost.h"

#include <string>

#include "foundation/localization/strings.h"

namespace nest {

std::string Cost::MakeString() const {
    if (Currency <= 0 && Gems <= 0) return Strings::Get("FREE");
    std::string text;
    if (Currency > 0) text += std::to_string(Currency) + " <sprite name=\"Coin\">\n";
    if (Gems > 0) text += "<sprite name=\"Gem\"> " + std::to_string(Gems);
    return text;
}

}  // namespace nest
