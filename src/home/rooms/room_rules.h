#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace nest {

class App;
class PropLibrary;
class RoomTemplate;
class TaskListDb;

/// The rules the authored rooms must keep together, beyond what each file's reader checks.
namespace room_rules {

/// Every `rooms/room_<n>.json` of `folder`, n = 0, 1, ... while the files exist.
std::vector<RoomTemplate> LoadAll(const std::filesystem::path& folder, PropLibrary& props);

/// A room for every task list; room 0 has 6 upgrades or more, later rooms 8 to 14; name keys
/// `LVL_<room>_<place + 1>_NAME` and `_DESC`, with `LVL_0_5_NAME` styled and `LVL_1_2_NAME`,
/// `LVL_2_2_NAME`, `LVL_2_5_NAME` present; object names and style keys unique across rooms; room 0
/// opens with exactly one available upgrade, free, styled and zoomed, without dialog, and ends with a
/// plain one without dialog; beyond room 0 every price is 20 or more; room 1 has an upgrade with
/// neither styles nor dialog; dialogs play at home; and each list's stars pay for its room.
/// `hasText`, when given, must know every text key the rooms use, and `hasModel` every character
/// model they dress the character in. Throws "file: field: reason".
void Check(const std::vector<RoomTemplate>& rooms, const std::filesystem::path& folder,
           const TaskListDb& tasks, const std::function<bool(std::string_view)>& hasText = {},
           const std::function<bool(std::string_view)>& hasModel = {});

/// Reads and checks the rooms of the game's content folder; beyond `Check`, some upgrade of the
/// life changes the character's clothes.
void CheckContent(App& app);

}  // namespace room_rules
}  // namespace nest
