/*
 * Extends the meter's tap: after opening the age-up view, it switches home if the level can be
 * finished.
 */
#include "economy/levels/age_meter_mini.h"

#include "economy/levels/level_controller.h"
#include "economy/levels/ui_view_level_up.h"
#include "foundation/scenes/scene_controller.h"

namespace nest {

void AgeMeterMini::OnButton() {
    UIViewLevelUp::Open();
    if (LevelController::CanLevelUp()) SceneController::Instance().SetScene(GameScenes::Home);
}

}  // namespace nest
