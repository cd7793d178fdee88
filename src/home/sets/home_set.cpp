#include "home/sets/home_set.h"

#include "foundation/hud/ui_view_home.h"

namespace nest {

void HomeSet::Open() {
    Set::Open();
    // TODO(events): the seasonal home screen opens in its place while InEvent.
    if (!InEvent) UIViewHome::Open();
}

void HomeSet::Close() {
    Set::Close();
    UIViewHome::Close();
}

void HomeSet::LoadRoom() {
    // TODO(home): copy the room of PlayerData.CurrentTaskListId under the set and bind its upgrades.
}

}  // namespace nest
