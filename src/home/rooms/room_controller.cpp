/*
 * Loads the rooms lazily and hands them out by index. The accessors all go through Rooms(), which
 * on the first call makes the prop library and then reads the files into rooms_; later calls
 * return the same vector, so pointers from GetRoom stay good while the controller lives.
 */
#include "home/rooms/room_controller.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/data/log.h"
#include "engine/render/prop_library.h"
#include "home/rooms/room_definition.h"

namespace nest {

RoomController::RoomController() = default;
RoomController::~RoomController() = default;

const RoomTemplate* RoomController::GetRoom(int id) {
    std::vector<RoomTemplate>& rooms = Rooms();
    if (id < 0 || id >= static_cast<int>(rooms.size())) {
        LogError("Room out of range: {}", id);
        return nullptr;
    }
    return &rooms[static_cast<std::size_t>(id)];
}

int RoomController::RoomCount() {
    return static_cast<int>(Rooms().size());
}

int RoomController::MostUpgrades() {
    std::size_t most = 1;
    for (const RoomTemplate& room : Rooms()) most = std::max(most, room.Definition().Upgrades.size());
    return static_cast<int>(most);
}

PropLibrary& RoomController::Props() {
    // Called for its side effect: props_ is null until the first load.
    Rooms();
    return *props_;
}

std::vector<RoomTemplate>& RoomController::Rooms() {
    if (loaded_) return rooms_;
    loaded_ = true;
    const std::filesystem::path folder = GetApp().GetAssets().ContentDir();
    props_ = std::make_unique<PropLibrary>(folder / "props");
    for (int index = 0;; ++index) {
        const std::filesystem::path file = folder / "rooms" / ("room_" + std::to_string(index) + ".json");
        if (!std::filesystem::exists(file)) break;
        try {
            // Loading stops at the first failure instead of skipping it, since a room's index must
            // match its file number: without room_2, room_3 would land at index 2.
            rooms_.emplace_back(file, *props_);
        } catch (const std::exception& error) {
            // The launch check reports a bad room first; the ages before it still play.
            LogError("Room {} could not be read: {}", index, error.what());
            break;
        }
    }
    return rooms_;
}

}  // namespace nest
