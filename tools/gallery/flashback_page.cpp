/*
 * Starts the main scene at a later age and, once it is running, sends the home back to an earlier
 * room. The age goes into the save before the scene is built from it.
 */
#include "tools/gallery/flashback_page.h"

#include "app/scenes/main_scene.h"
#include "board/merge/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"

namespace nest {

namespace {
// Ages and rooms count from 0, and the visited room must lie before the current age.
constexpr int kAge = 1;
constexpr int kVisited = 0;
/// Once the scene has started and shown the home.
constexpr float kVisitDelay = 0.1f;
}  // namespace

void BuildFlashbackPage(Scene& scene) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    Catalogue::Load();
    PersistentData::Data().CurrentTaskListId = kAge;
    BuildMainScene(scene);
    app.GetTweens().DelayedCall(kVisitDelay, [] {
        // Without a home the visit is skipped and the page shows the plain scene.
        if (HomeSet* home = SceneController::Instance().HomeSet.Get()) home->Flashback(kVisited, false);
    });
}

}  // namespace nest
