#pragma once

#include "foundation/framework/singleton.h"

namespace nest {

/// The sets of the main scene.
enum class GameScenes { Home = 0, Board = 1, Flip = 2, Daydream = 3, Vacation = 4 };

/// Switches the visible set of the main scene and loads other engine scenes.
// TODO(foundation): the sets, transitions and scene changes; for now it only remembers the set asked for.
class SceneController : public Singleton<SceneController> {
public:
    GameScenes CurrentGameScene = GameScenes::Home;
};

}  // namespace nest
