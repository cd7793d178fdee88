/*
 * Runs as a routine that first ages the player up when no card is open, then walks the card list
 * and completes what is unfinished, pausing between steps. The view and its list are fetched again
 * after each pause, because cards can come and go in the meantime.
 */
#include "foundation/debug/request_tester.h"

#include <string>

#include "economy/levels/level_controller.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/request_ui.h"
#include "economy/tasks/task_controller.h"
#include "economy/tasks/task_data.h"
#include "engine/data/log.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"

namespace nest {

namespace {
int LevelIndex() {
    return PersistentData::Data().CurrentTaskListId;
}
}  // namespace

void RequestTester::RunTaskCheck() {
    StartRoutine(TaskCheck(Handle<RequestTester>(this)));
}

Routine<> RequestTester::TaskCheck(Handle<RequestTester> self) {
    BoardTaskView& cards = BoardTaskView::Instance();
    // The last room has no next one: waiting for the index to move would never end.
    if (cards.TaskUIList.empty() && !SaveManager::IsEventBoard() && self->AllowAgeUp &&
        LevelController::NewLevelAvailable()) {
        // Taken before the level-up, as the loop below waits for the saved index to differ from
        // it.
        const int finished = LevelIndex();
        SceneController::Instance().SetScene(GameScenes::Home);
        co_await Seconds(kSetSeconds);
        LevelController::Instance().LevelUp();
        while (LevelIndex() == finished) co_await Seconds(kStepSeconds);
        co_await Seconds(kSetSeconds);
        SceneController::Instance().SetScene(GameScenes::Board);
    }

    for (std::size_t i = 0; i < BoardTaskView::Instance().TaskUIList.size(); ++i) {
        // A slot can be empty and a card can lack its data; such a slot is passed over but still
        // costs the pause.
        if (RequestUI* card = BoardTaskView::Instance().TaskUIList[i].Get(); card && card->_TaskData) {
            const std::string& id = card->_TaskData->Id;
            LogInfo("Checking {}", id);
            if (TaskController::Instance().GetTaskProgress(id) != TaskProgress::Complete) card->Complete();
        }
        co_await Seconds(kStepSeconds);
    }
    LogInfo("Done");
    co_await Seconds(kStepSeconds);
}

}  // namespace nest
