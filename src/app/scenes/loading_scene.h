#pragma once

namespace nest {

class Scene;

/// The second scene: warm art and the game's name while the game talks to its server, then the
/// progress bar while the main scene loads.
void BuildLoadingScene(Scene& scene);

}  // namespace nest
