#pragma once

#include <functional>

namespace nest {

class Object;
class Scene;

/// The camera, the game's texts, a fresh save and the warm backdrop of a screen page; returns the
/// UI root to build the screen under.
Object& BackdropStage(Scene& scene);
/// Runs `run` once everything has woken, as the game opens its screens after its scene starts.
void OpenLater(Scene& scene, std::function<void()> run);

}  // namespace nest
