#pragma once

#include <filesystem>

#include "home/rooms/room_definition.h"

namespace nest {

class PropLibrary;

/// Reads a room file and checks it whole: known members only, props of the library, palette colours,
/// placements of three numbers, upgrade object names and style keys unique in the room, prerequisites
/// that name other upgrades without a cycle, two styles (one video, one gem) or none, and dialog entries
/// with sentences. Throws a `RecordError` of "file: field: reason" at the first problem.
RoomDefinition ReadRoom(const std::filesystem::path& file, const PropLibrary& props);

}  // namespace nest
