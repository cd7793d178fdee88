#pragma once

namespace nest {

class Scene;

/// The wallets' screens over the board's grass, with a wallet a player might have a few days in.
/// The top bar alone, with the energy countdown or with infinite energy.
void BuildTopBarPage(Scene& scene, bool infiniteEnergy);
/// The refill pop-up on an empty energy counter: the free first refill, or the gem and video offers.
void BuildEnergyRefillPage(Scene& scene, bool firstRefill);
/// The gift pop-up with a card of 500 gems, under the standard or the jackpot title.
void BuildGiftPage(Scene& scene, bool jackpot);
/// The reward stack's button holding `rewards` pieces (1 to 4).
void BuildRewardStackPage(Scene& scene, int rewards);
/// A floating message on its way up.
void BuildPopupTextPage(Scene& scene);

}  // namespace nest
