#pragma once

#include <functional>

namespace nest {

class Object;
class Scene;
struct PlayerData;

/// The camera, the game's texts, a fresh save and the warm backdrop of a screen page; returns the
/// UI root to build the screen under.
Object& BackdropStage(Scene& scene);
/// The game's texts, a fresh save at `age` and the merge catalogue, for a page that builds the game's
/// rooms or its whole scene; returns the save to fill in further.
PlayerData& GameSaveStage(Scene& scene, int age);
/// Runs `run` once everything has woken, as the game opens its screens after its scene starts.
void OpenLater(Scene& scene, std::function<void()> run);

}  // namespace nest
