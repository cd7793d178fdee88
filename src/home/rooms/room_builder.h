#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "home/rooms/room_definition.h"

namespace nest {

class Mesh;
class Object;
class PropLibrary;
class RoomSettings;
class Transform;

/// What the builder makes of one upgrade whatever it sells for: its object, its look (hidden), the
/// shabby thing it replaces (may be null), its tag point and its zoom pose (at the local origin: no
/// zoom).
struct RoomUpgradeParts {
    Object& object;
    Object& look;
    Object* replaced;
    Transform& tagPos;
    Transform& zoom;
};
/// Puts the component that sells upgrade `upgrade` (its place in the room) on its parts.
using RoomUpgradeAttach =
    std::function<void(const RoomUpgrade& upgrade, std::size_t place, const RoomUpgradeParts& parts)>;

/// Builds live copies of one room: the shell, its props, the upgrade objects with their looks and
/// styles, and the placements. Each look is merged into one mesh, built on first use and shared by
/// every copy, so that a room draws with one call per object and reloads quickly.
class RoomBuilder {
public:
    /// `props` must outlive the builder.
    RoomBuilder(const RoomDefinition& room, PropLibrary& props);
    ~RoomBuilder();

    /// A live copy under `parent`. Without `attach`, each upgrade is sold for stars: an `UpgradeData`
    /// with its styles and outfit, listed in the room's `Upgrades`.
    RoomSettings& Build(Object& parent, const RoomUpgradeAttach& attach = {});

private:
    using MeshPtr = std::shared_ptr<const Mesh>;

    MeshPtr Shell();
    /// The placements merged in the room's palette with `overrides` painted over it.
    MeshPtr Look(const std::string& key, const std::vector<RoomPropPlacement>& placements,
                 const std::map<std::string, std::string>& overrides);
    RoomUpgradeParts BuildUpgradeParts(Object& root, std::size_t place);
    void AttachUpgradeData(RoomSettings& settings, std::size_t place, const RoomUpgradeParts& parts);

    const RoomDefinition& room_;
    PropLibrary& props_;
    std::map<std::string, MeshPtr> meshes_;
};

}  // namespace nest
