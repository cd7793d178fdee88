#pragma once

#include <map>
#include <memory>
#include <string>

#include "home/rooms/room_definition.h"

namespace nest {

class Mesh;
class Object;
class PropLibrary;
class RoomSettings;

/// Builds live copies of one room: the shell, its props, the upgrade objects with their looks and
/// styles, and the placements. Each look is merged into one mesh, built on first use and shared by
/// every copy, so that a room draws with one call per object and reloads quickly.
class RoomBuilder {
public:
    /// `props` must outlive the builder.
    RoomBuilder(const RoomDefinition& room, PropLibrary& props);
    ~RoomBuilder();

    RoomSettings& Build(Object& parent);

private:
    using MeshPtr = std::shared_ptr<const Mesh>;

    MeshPtr Shell();
    /// The placements merged in the room's palette with `overrides` painted over it.
    MeshPtr Look(const std::string& key, const std::vector<RoomPropPlacement>& placements,
                 const std::map<std::string, std::string>& overrides);
    void BuildUpgrade(Object& root, RoomSettings& settings, std::size_t place);

    const RoomDefinition& room_;
    PropLibrary& props_;
    std::map<std::string, MeshPtr> meshes_;
};

}  // namespace nest
