#pragma once

namespace nest {

class PiggyBankButton;
struct KitButton;

/// Makes `button` (a side button of the home screen) the piggy bank's: its countdown under it and its
/// behaviour. Hidden until the bank opens for the player.
PiggyBankButton& BuildPiggyBankButton(KitButton& button);

}  // namespace nest
