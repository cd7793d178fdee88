/*
 * Captions the entry at start and, on a tap, asks the home set for the event flashback and logs
 * the visit. The log is sent even when no scene controller or home set is present.
 */
#include "home/album/event_photo_room_ui.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"
#include "online/analytics/analytics.h"

namespace nest {

void EventPhotoRoomUI::Start() {
    if (AgeText) AgeText->text = Strings::Get("HOME_ALONE_TITLE");
    if (ViewButton)
        ViewButton->OnClick.Add(*this, [this] {
            // The event has one room, whatever the entry's own number.
            if (SceneController* scenes = SceneController::Registered())
                if (HomeSet* home = scenes->HomeSet.Get()) home->Flashback(0, true);
            // The entry's own number goes only into this label: 1 gives "event_1".
            Analytics::DDNA_LogEvent_uiInteraction("visit", "album", "photoRoomUI",
                                                   fmt::format("event_{0}", TaskListId), "Memories", "");
        });
}

}  // namespace nest
