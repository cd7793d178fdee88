#pragma once

#include <memory>
#include <vector>

#include "foundation/framework/singleton.h"
#include "home/rooms/room_template.h"

namespace nest {

class PropLibrary;

/// The authored rooms, one per age, indexed by the task-list index.
class RoomController : public Singleton<RoomController> {
public:
    RoomController();
    ~RoomController() override;

    /// Room `id`; past the end logs "Room out of range: " with the index and returns null.
    const RoomTemplate* GetRoom(int id);
    int RoomCount();
    /// The most upgrades any room has (at least 1): how many tags a room's screens may show at once.
    int MostUpgrades();
    /// The prop library the rooms are built from, shared with the vacation home's room.
    PropLibrary& Props();

private:
    /// Read on first use from `rooms/room_<n>.json`, n = 0, 1, ... while the files exist.
    std::vector<RoomTemplate>& Rooms();

    std::unique_ptr<PropLibrary> props_;
    std::vector<RoomTemplate> rooms_;
    bool loaded_ = false;
};

}  // namespace nest
