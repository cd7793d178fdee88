#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace nest {

class Object;
class PropLibrary;
class RoomBuilder;
struct RoomUpgradeParts;
struct RoomUpgrade;
class RoomSettings;
struct RoomDefinition;

/// One authored room as read from its file (`rooms/room_<index>.json`, the vacation home's own): read-only,
/// and built whole into a live copy each time the room is shown, so every load starts from the authored
/// state.
class RoomTemplate {
public:
    /// Reads and checks the file; a bad one throws naming the file, the field and the reason.
    /// `props` must outlive the template: the looks are built from it on first use.
    RoomTemplate(const std::filesystem::path& file, PropLibrary& props);
    ~RoomTemplate();
    RoomTemplate(RoomTemplate&&) noexcept;
    RoomTemplate& operator=(RoomTemplate&&) noexcept;

    const std::string& Id() const;
    /// The room as authored, for the content checks.
    const RoomDefinition& Definition() const;
    /// Builds a live copy under `parent`: shell, props, upgrades with their looks, placements,
    /// and the RoomSettings on its root, which it returns.
    RoomSettings& Instantiate(Object& parent) const;
    /// The same, with `attach` putting the component that sells each upgrade on its parts (the
    /// vacation home sells for gems); the room's `Upgrades` list stays empty.
    RoomSettings& Instantiate(
        Object& parent,
        const std::function<void(const RoomUpgrade&, std::size_t, const RoomUpgradeParts&)>& attach) const;

private:
    std::unique_ptr<RoomDefinition> definition_;
    /// Keeps the looks' meshes, shared by every live copy.
    std::unique_ptr<RoomBuilder> builder_;
};

}  // namespace nest
