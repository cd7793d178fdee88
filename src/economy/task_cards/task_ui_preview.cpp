/*
 * Fills the preview card with an age and a line of text, and has its button switch to the home
 * scene and, if possible, open the level-up view.
 */
#include "economy/task_cards/task_ui_preview.h"

#include <string>

#include "economy/levels/level_controller.h"
#include "economy/levels/ui_view_level_up.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/scene_controller.h"

namespace nest {

namespace {
/// How much older than the last level's age the "coming soon" card speaks of.
constexpr int kAgeBeyondLast = 2;
}  // namespace

void TaskUIPreview::Start() {
    if (ShowButton) ShowButton->OnClick.Add(*this, [this] { Close(); });
}

void TaskUIPreview::Show(int age) {
    GetObject().SetActive(true);
    // Ages are looked up by index, hence the − 1: if the last list's age were 30, the card would
    // show 32.
    if (age <= 0) {
        age = LevelController::GetListAge(LevelController::GetAllAges() - 1) + kAgeBeyondLast;
        if (DescriptionText) DescriptionText->text = Strings::Get("MORE_TASKS_SOON");
    } else if (DescriptionText) {
        DescriptionText->text = Strings::Get("RENOVATE_TO_AGE");
    }
    if (AgeText) AgeText->text = Strings::Get("NEXT_AGE") + " " + std::to_string(age);
}

void TaskUIPreview::Close() {
    SceneController::Instance().SetScene(GameScenes::Home);
    // Checked after the scene switch has been requested; without a level-up due, the button just
    // leads home.
    if (LevelController::CanLevelUp()) UIViewLevelUp::Open();
}

}  // namespace nest
