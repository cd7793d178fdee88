#pragma once

namespace nest {

class Scene;

/// The shop open on its deal cards, with a weekend deal running. `soldOut`: a bigger spender's day,
/// whose daily deal is bought; else a new player's day holding the remove-ads bundle.
void BuildDealsPage(Scene& scene, bool soldOut);

}  // namespace nest
