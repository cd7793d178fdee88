/*
 * Derives a room's state by comparing its number with the saved current one, then shows the one
 * panel that fits and fills it. The owner sets `TaskListId` first, and calls `Refresh` again
 * whenever the card is shown, since progress may have moved on.
 */
#include "home/album/photo_room_ui.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "economy/levels/level_controller.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/scenes/scene_controller.h"
#include "home/photo/take_photo.h"
#include "home/sets/home_set.h"
#include "online/analytics/analytics.h"

namespace nest {

namespace {

void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PhotoRoomUI::Start() {
    // The caption is built only here, so `TaskListId` must be final before the component starts.
    if (AgeText)
        AgeText->text =
            Strings::Get("AGE_TXT") + " " + std::to_string(LevelController::GetListAge(TaskListId));
    if (ViewButton) ViewButton->OnClick.Add(*this, [this] { Visit(); });
}

void PhotoRoomUI::Refresh() {
    const int current = PersistentData::Data().CurrentTaskListId;
    // With room 3 current, room 2 is completed, 3 is in progress and 4 is locked.
    SetStatus(TaskListId < current    ? RoomStatusUI::Completed
              : TaskListId == current ? RoomStatusUI::InProgress
                                      : RoomStatusUI::Locked);
}

void PhotoRoomUI::SetStatus(RoomStatusUI status) {
    status_ = status;
    // All panels go off first, so a card that moves from in progress to completed between
    // refreshes never shows both.
    Show(InProgressPanel, false);
    Show(CompletedPanel, false);
    Show(LockedPanel, false);
    switch (status) {
        case RoomStatusUI::Locked:
            Show(LockedPanel, true);
            break;
        case RoomStatusUI::Completed:
            Show(CompletedPanel, true);
            // A photo that could not be read is tried again at the next refresh.
            if (!PhotoLoad) PhotoLoad = TakePhoto::LoadImage(TaskListId);
            if (CompleteIcon) {
                CompleteIcon->GetObject().SetActive(PhotoLoad != nullptr);
                if (PhotoLoad)
                    CompleteIcon->SetSprite(Sprite{.name = "photo",
                                                   .texture = PhotoLoad,
                                                   .size = {static_cast<float>(PhotoLoad->Width()),
                                                            static_cast<float>(PhotoLoad->Height())}});
            }
            Show(TempImage, PhotoLoad == nullptr);
            break;
        case RoomStatusUI::InProgress: {
            Show(InProgressPanel, true);
            // Despite its name this is a fraction, hence the factor of 100 for the text below.
            const float fill = LevelController::GetCompletedPercent();
            if (FillImage.root) SetProgress(FillImage, fill);
            // Rounded to the nearest whole number: 0.426 shows as 43%, where a plain cast would
            // give 42%.
            if (ProgressText)
                ProgressText->text = std::to_string(static_cast<int>(std::lround(fill * 100))) + "%";
            break;
        }
    }
}

// Passes the room's own number and `false`, where the event entry passes 0 and `true`. The visit
// is logged whether or not a home set was found.
void PhotoRoomUI::Visit() {
    if (SceneController* scenes = SceneController::Registered())
        if (HomeSet* home = scenes->HomeSet.Get()) home->Flashback(TaskListId, false);
    Analytics::DDNA_LogEvent_uiInteraction("visit", "album", "photoRoomUI",
                                           fmt::format("room_{0}", TaskListId), "Memories", "");
}

}  // namespace nest
