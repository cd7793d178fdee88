#pragma once

namespace nest {

class Scene;

/// The shop in the game's own main scene, opened from the board: its top, its flash sale and its
/// foot with the gem packs.
void BuildShopTopPage(Scene& scene);
void BuildShopItemShopPage(Scene& scene);
void BuildShopBottomPage(Scene& scene);

}  // namespace nest
