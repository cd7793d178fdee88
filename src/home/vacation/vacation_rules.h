#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace nest {

class App;
class RoomTemplate;
struct RoomDefinition;

/// The rules the vacation home's room must keep beyond what the room reader checks of every room.
namespace vacation_rules {

/// The vacation home's room in a content folder.
std::filesystem::path RoomFile(const std::filesystem::path& content);

/// Exactly 30 upgrades, named `VAC_<place + 1>_NAME` and `_DESC`, priced in gems above 0, each with a
/// goal: a whole amount above 0 of merges (10 or fewer, of the top level of a chain the goals may ask
/// for), of energy or of bubbles (1000 or fewer), or of tasks (5 or fewer, and only on an upgrade that
/// needs no other and that no other needs); dialogs play in the vacation home; object and style names
/// unused by the home's rooms. `hasText`, when given, must know every text key the place shows.
/// Throws "file: field: reason".
void Check(const RoomDefinition& room, const std::filesystem::path& file,
           const std::vector<RoomTemplate>& homeRooms,
           const std::function<bool(std::string_view)>& hasText = {});

/// Reads the shipped vacation room and checks it against the shipped home rooms.
void CheckContent(App& app);

}  // namespace vacation_rules
}  // namespace nest
