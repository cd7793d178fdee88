/*
 * Stages the age-up pop-up over a backdrop, with the save's age deciding which of its two states
 * shows. The age is written into the shared PersistentData first, then the views and their
 * controller are built, and the opening itself is left to OpenLater.
 */
#include "tools/gallery/age_up_pages.h"

#include <functional>
#include <utility>

#include "board/merge/catalogue.h"
#include "economy/levels/level_controller.h"
#include "economy/levels/ui_view_level_up.h"
#include "economy/levels/ui_view_level_up_layout.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/kit/theme.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "home/photo/take_photo.h"
#include "home/photo/ui_view_take_photo_layout.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

void BuildAgeUpPage(Scene& scene, bool ready) {
    Object& ui = BackdropStage(scene);
    // Ages count from 0: if GetAllAges() gave 12, the last age would be 11.
    Catalogue::Load();
    // No room is loaded, so no upgrade is left to buy: the age-up is offered unless this is the last age.
    PersistentData::Data().CurrentTaskListId = ready ? 0 : LevelController::GetAllAges() - 1;
    // The photo view is built first, because the level-up view takes it as an argument.
    BuildUIViewLevelUp(ui, BuildUIViewTakePhoto(ui));
    ui.AddComponent<UIController>();
    OpenLater(scene, [] { UIViewLevelUp::Open(); });
}

}  // namespace nest
