/*
 * Fills the room list once, on the first showing that has a parent and a button builder, and turns
 * a tap on a room into an age-up from the one before it.
 */
#include "foundation/debug/debug_level_select.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/debug/ui_view_debug.h"
#include "home/rooms/room_controller.h"

namespace nest {

void DebugLevelSelect::Show() {
    GetObject().SetActive(true);
    // `Populated` is set only past this test, so a showing without a parent or a builder is tried
    // again later.
    if (Populated || !ButtonParent || !LevelButton) return;
    Populated = true;
    RoomController& rooms = RoomController::Instance();
    for (int id = 0; id < rooms.RoomCount(); ++id) {
        KitButton button = LevelButton(*ButtonParent);
        button.root->SetName("DebugLevel" + std::to_string(id));
        if (button.label) button.label->text = rooms.GetRoom(id)->Id();
        if (id == 0) {
            SetButtonEnabled(button, false);
            continue;
        }
        button.button->OnClick.Add(*this, [this, id] { LevelButtonOnClick(id); });
    }
}

void DebugLevelSelect::LevelButtonOnClick(int id) {
    if (id <= 0) return;
    // To land in room 3 the player ages up out of room 2.
    UIViewDebug::LevelUpFrom(id - 1);
}

}  // namespace nest
