/*
 * Gives the engine a build index, a name, preload steps and a builder function for each scene.
 */
#include "app/scenes/scene_list.h"

#include "app/scenes/loading_scene.h"
#include "app/scenes/logo_scene.h"
#include "app/scenes/main_scene.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"

namespace nest {

void RegisterScenes(App& app) {
    Scenes& scenes = app.GetScenes();
    scenes.Register({kLogoScene, "Logo", {}, BuildLogoScene});
    scenes.Register({kLoadingScene, "Loading", {}, BuildLoadingScene});
    // The list of steps is made here, at registration; the loading inside them waits until each
    // step is run.
    scenes.Register({kMainScene, "GameScene", MainScenePreload(app), BuildMainScene});
}

}  // namespace nest
