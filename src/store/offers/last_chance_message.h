#pragma once

#include <functional>

namespace nest {

/// Asks the player, once an offer's time is up, whether to see it once more ("SHOW_ME") or lose it
/// ("LOSE_FOREVER"), in the game's message box with the special-offer screen's last-chance picture.
/// Shared by the special offers and the holiday offers.
void ShowLastChanceMessage(std::function<void()> accepted, std::function<void()> dismissed);

}  // namespace nest
