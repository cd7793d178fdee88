#include "tools/gallery/change_decor_pages.h"

#include <memory>

#include "app/scenes/main_scene.h"
#include "economy/tasks/task_list_db.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/records/task_save_data.h"
#include "home/daydream/day_dream_save_data.h"
#include "home/decor/change_decor_button.h"
#include "home/decor/ui_view_change_decor.h"
#include "tools/drive/tutorials_done.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

namespace {

/// The third room: age 2, a few styled upgrades among its first ones.
constexpr int kRoom = 2;
/// Every room past the first has eight upgrades or more: the room is not finished, and no age-up
/// calls over the screen.
constexpr int kBought = 7;
/// Once the scene has started and shown the home.
constexpr float kStartDelay = 0.1f;

/// The main scene in room `kRoom` with its first upgrades bought, past the tutorials.
void Stage(Scene& scene) {
    App& app = scene.GetApp();
    PlayerData& save = GameSaveStage(scene, kRoom);
    save.Currency = 140;
    save.Gems = 85;
    save.PurchasedUpgrades.clear();
    for (int i = 0; i < kBought; ++i) save.PurchasedUpgrades.push_back(i);
    // The room's requests are under way, so the first fill of the board does not start the game over.
    for (const TaskData& task : TaskListDb::Main(app).TaskLists[kRoom].Tasks) {
        auto record = std::make_shared<TaskSaveData>();
        record->TaskId = task.Id;
        record->Progress =
            task.PreReqsToUnlock.empty() ? TaskProgress::Available : TaskProgress::NotAvailable;
        save.TaskSaves.push_back(record);
    }
    CountTutorialsDone(save, nullptr);
    // The career choice has been made, so its lesson stays away.
    DayDreamSaveData::Load()->Unlocked = true;
    BuildMainScene(scene);
}

ChangeDecorButton* HomeButton() {
    UIViewHome* home = UIViewHome::Instance();
    return home ? home->GetObject().GetComponentInChildren<ChangeDecorButton>(true) : nullptr;
}

}  // namespace

void BuildChangeDecorPage(Scene& scene) {
    Stage(scene);
    scene.GetApp().GetTweens().DelayedCall(kStartDelay, [] { UIViewChangeDecor::Open(); });
}

void BuildChangeDecorHoldPage(Scene& scene) {
    Stage(scene);
    scene.GetApp().GetTweens().DelayedCall(kStartDelay, [] {
        ChangeDecorButton* button = HomeButton();
        if (!button) return;
        // A finger on the button: the pointer rests there and the button hears the press (an event
        // pushed now would be cleared with this frame's input before anyone read it).
        const auto& rect = *button->GetObject().GetComponent<RectTransform>();
        const Canvas* canvas = button->GetObject().GetComponentInParent<Canvas>();
        App::Current().GetInput().MovePointer(canvas->CanvasToScreen(rect.CanvasCenter()));
        PointerEventData press;
        button->OnPointerDown(press);
    });
}

void BuildChangeDecorHintPage(Scene& scene) {
    Stage(scene);
}

}  // namespace nest
