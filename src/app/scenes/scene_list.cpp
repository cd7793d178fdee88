#include "app/scenes/scene_list.h"

#include "app/scenes/logo_scene.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"

namespace nest {

void RegisterScenes(App& app) {
    app.GetScenes().Register({kLogoScene, "Logo", {}, BuildLogoScene});
}

}  // namespace nest
