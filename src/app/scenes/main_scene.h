#pragma once

#include <functional>
#include <vector>

namespace nest {

class App;
class Scene;

/// What the main scene loads in the background before it is built, one step a frame.
std::vector<std::function<void()>> MainScenePreload(App& app);
/// The main game scene ("GameScene"): its controllers, its sets and the UI root with its screens,
/// created in the order in which they start (start_order.md).
void BuildMainScene(Scene& scene);

}  // namespace nest
