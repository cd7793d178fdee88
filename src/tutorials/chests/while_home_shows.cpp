/*
 * Holds a waiting routine back by checking the current scene once a frame.
 */
#include "tutorials/chests/while_home_shows.h"

#include "foundation/scenes/scene_controller.h"

namespace nest {

Routine<> WhileHomeShows() {
    while (SceneController::Instance().CurrentGameScene == GameScenes::Home) co_await NextFrame();
}

}  // namespace nest
