#pragma once

#include <string_view>

namespace nest {

/// Whether `url` is an http or https address, the only kind the game hands to a browser.
bool IsWebAddress(std::string_view url);

}  // namespace nest
