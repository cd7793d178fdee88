#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace nest {

class Object;
class PropLibrary;
class RoomSettings;
struct RoomDefinition;

/// One authored room as read from `rooms/room_<index>.json`: read-only, and built whole into a
/// live copy each time the room is shown, so every load starts from the authored state.
class RoomTemplate {
public:
    /// Reads and checks the file; a bad one throws naming the file, the field and the reason.
    RoomTemplate(const std::filesystem::path& file, PropLibrary& props);
    ~RoomTemplate();
    RoomTemplate(RoomTemplate&&) noexcept;
    RoomTemplate& operator=(RoomTemplate&&) noexcept;

    const std::string& Id() const;
    /// Builds a live copy under `parent`: shell, props, upgrades with their looks, placements,
    /// and the RoomSettings on its root, which it returns.
    RoomSettings& Instantiate(Object& parent) const;

private:
    std::unique_ptr<RoomDefinition> definition_;
};

}  // namespace nest
