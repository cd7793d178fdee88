/*
 * Shows the vacation home through the general room and props pages, handing both the same room
 * file, resolved from the app's content directory, so the two views describe one room.
 */
#include "tools/gallery/vacation_room_page.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "home/vacation/vacation_rules.h"
#include "tools/gallery/props_page.h"
#include "tools/gallery/room_page.h"

namespace nest {

void BuildVacationRoomPage(Scene& scene, bool finished) {
    BuildRoomPage(scene, vacation_rules::RoomFile(scene.GetApp().GetAssets().ContentDir()), finished);
}

void BuildVacationPropsPage(Scene& scene, int page) {
    BuildPropsPage(scene, vacation_rules::RoomFile(scene.GetApp().GetAssets().ContentDir()), page);
}

}  // namespace nest
