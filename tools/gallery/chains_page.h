#pragma once

namespace nest {

class Scene;

/// The sheets of the catalogue's piece chains, registered by the gallery as chains_1 and on.
inline constexpr int kChainSheets = 16;

/// One sheet of piece chains: a band per chain under its name, one card per level with the level's
/// picture, its shown level and its name (a chest's opened picture beside it), so that a missing,
/// repeated or unclear picture stands out. `sheet` counts from 0.
void BuildChainsPage(Scene& scene, int sheet);

}  // namespace nest
