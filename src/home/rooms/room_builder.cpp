/*
 * Turns a `RoomDefinition` into an object tree: the settings with their poses first, then
 * furniture, upgrades and finally the shell of floor and walls. Geometry is merged into one mesh
 * per look and kept in `meshes_` under a string key, so asking for the same key again returns the
 * same mesh. Each upgrade is made in two stages: `BuildUpgradeParts` creates the objects, then
 * either the caller's `attach` or `AttachUpgradeData` gives them their game data. The index in
 * `Upgrades` ties the two stages and the mesh keys together.
 */
#include "home/rooms/room_builder.h"
#include "home/character/player_swap_upgrade.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_library.h"
#include "engine/render/prop_palette.h"
#include "engine/render/shapes.h"
#include "home/rooms/room_settings.h"
#include "home/upgrades/premium_upgrade_data.h"
#include "home/upgrades/upgrade_data.h"

namespace nest {

namespace {

constexpr float kWallThickness = 0.12f;
constexpr float kFloorThickness = 0.14f;
constexpr float kPlankWidth = 0.2f;
constexpr float kSkirtingHeight = 0.1f;
constexpr float kSkirtingDepth = 0.03f;
/// Darkness of the soft patch under furniture standing on the floor.
constexpr float kContactShadow = 0.5f;
/// Looks no taller than this lie flat on the floor.
constexpr float kFlatHeight = 0.1f;
/// Height of the floating tag above the top of its look.
constexpr float kTagLift = 0.2f;

// Any length other than three gives the fallback, so a position left out of the definition reads
// as the origin.
glm::vec3 Vec(const std::vector<float>& v, glm::vec3 fallback = glm::vec3(0.0f)) {
    return v.size() == 3 ? glm::vec3(v[0], v[1], v[2]) : fallback;
}

// Text that does not parse becomes bright magenta, which makes a bad colour obvious in the room
// and does not stop the build.
glm::vec3 Hex(const std::string& text) {
    return PropPalette::ParseHex(text).value_or(glm::vec3(1.0f, 0.0f, 1.0f));
}

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// The first form present wins: a `LookAt` point, then three Euler angles in degrees, then the
// plain `Turn` about the vertical. `LookAt` is a point in the same space as `Position`, not a
// direction, and must differ from it, or there is no direction to normalize.
glm::quat Rotation(const RoomPose& pose) {
    if (pose.LookAt.size() == 3)
        return glm::quatLookAt(glm::normalize(Vec(pose.LookAt) - Vec(pose.Position)), glm::vec3(0, 1, 0));
    if (pose.Rotation.size() == 3) {
        const glm::vec3 r = glm::radians(Vec(pose.Rotation));
        // About x first, then y, then z.
        return glm::angleAxis(r.z, glm::vec3(0, 0, 1)) * glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
               glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    }
    return Yaw(pose.Turn);
}

Object& Placement(Object& root, std::string name, const RoomPose& pose) {
    Object& object = root.CreateChild(std::move(name));
    object.GetTransform().localPosition = Vec(pose.Position);
    object.GetTransform().localRotation = Rotation(pose);
    return object;
}

// Read from the right: scale, then turn, then move. With scale 2, a turn of 90 and position (1, 0,
// 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), and ends at (1, 0, -2).
glm::mat4 PlacementMatrix(const RoomPropPlacement& placed) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), Vec(placed.Position));
    m = m * glm::mat4_cast(Yaw(placed.Turn));
    return glm::scale(m, glm::vec3(placed.Scale));
}

MeshRenderer& AddRenderer(Object& object, std::shared_ptr<const Mesh> mesh, float contact) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    // A rug or a mat throws no shadow worth drawing the mesh a second time.
    renderer.castShadows = mesh->Bounds().Size().y > kFlatHeight;
    // The pointer is moved from here, so the bounds test above has to come first.
    renderer.mesh = std::move(mesh);
    renderer.contactShadow = contact;
    return renderer;
}

/// Furniture that stands on the floor gets a soft patch beneath it; wall and ceiling things do not.
float ContactOf(const std::vector<RoomPropPlacement>& placements, float baseHeight = 0.0f) {
    // One raised placement takes the patch from the whole look, since all its props share one
    // renderer. A prop at height 0 on an upgrade placed at 0.8 counts as raised; one at exactly
    // 0.02 still counts as standing.
    for (const RoomPropPlacement& placed : placements)
        if (baseHeight + Vec(placed.Position).y > 0.02f) return 0.0f;
    return kContactShadow;
}

// The box is painted before it is merged, which lets one mesh hold parts of many colours.
void AppendBox(Mesh& into, glm::vec3 size, glm::vec3 centre, glm::vec3 colour, float radius = 0.03f) {
    Mesh box = shapes::RoundedBox(size, radius, 3);
    box.Paint(colour);
    into.Append(box, glm::translate(glm::mat4(1.0f), centre));
}

}  // namespace

RoomBuilder::RoomBuilder(const RoomDefinition& room, PropLibrary& props) : room_(room), props_(props) {}

RoomBuilder::~RoomBuilder() = default;

// The room spans x from 0 to width and z from 0 to depth, with the boards' top at y = 0. The walls
// stand outside that area, behind z = 0 and x = 0, and the other two sides stay open. The slab's
// top lies at -0.02, right against the underside of the boards.
RoomBuilder::MeshPtr RoomBuilder::Shell() {
    if (auto found = meshes_.find("shell"); found != meshes_.end()) return found->second;
    // These entries are read unchecked: the definition must supply two sizes, two wall colours and
    // at least one floor colour.
    const float width = room_.Size[0], depth = room_.Size[1], height = room_.WallHeight;
    const glm::vec3 back = Hex(room_.Walls[0]), left = Hex(room_.Walls[1]), skirting = Hex(room_.Skirting);
    Mesh shell;
    // The slab shows its edge on the two cut-away sides, a little darker than the boards.
    AppendBox(shell, {width + kWallThickness, kFloorThickness, depth + kWallThickness},
              {width / 2 - kWallThickness / 2, -kFloorThickness / 2 - 0.02f, depth / 2 - kWallThickness / 2},
              Hex(room_.Floor[0]) * 0.82f);
    // The count is rounded and the width then adjusted so that whole boards fill the depth: a
    // depth of 4.15 gives 21 boards of about 0.198. The minimum of one keeps the division valid in
    // a very shallow room.
    const int planks = std::max(1, static_cast<int>(depth / kPlankWidth + 0.5f));
    const float plank = depth / planks;
    // Each board is 0.008 narrower than its share, which leaves a dark seam where the slab shows
    // through. The colours repeat in turn: with three of them, the fourth board takes the first
    // again.
    for (int i = 0; i < planks; ++i)
        AppendBox(shell, {width, 0.02f, plank - 0.008f}, {width / 2, -0.01f, (i + 0.5f) * plank},
                  Hex(room_.Floor[static_cast<std::size_t>(i) % room_.Floor.size()]), 0.006f);
    // Runs from x = -0.12 to the full width, so it also closes the corner behind the left wall,
    // which starts at z = 0.
    AppendBox(shell, {width + kWallThickness, height, kWallThickness},
              {width / 2 - kWallThickness / 2, height / 2, -kWallThickness / 2}, back);
    AppendBox(shell, {kWallThickness, height, depth}, {-kWallThickness / 2, height / 2, depth / 2}, left);
    // The skirting stands on the room's side of the walls, with its back against their faces.
    AppendBox(shell, {width, kSkirtingHeight, kSkirtingDepth},
              {width / 2, kSkirtingHeight / 2, kSkirtingDepth / 2}, skirting, 0.01f);
    AppendBox(shell, {kSkirtingDepth, kSkirtingHeight, depth},
              {kSkirtingDepth / 2, kSkirtingHeight / 2, depth / 2}, skirting, 0.01f);
    // A top trim along both walls finishes the cut edge.
    AppendBox(shell, {width + kWallThickness + 0.02f, 0.05f, kWallThickness + 0.02f},
              {width / 2 - kWallThickness / 2, height + 0.02f, -kWallThickness / 2}, skirting, 0.02f);
    AppendBox(shell, {kWallThickness + 0.02f, 0.05f, depth + 0.02f},
              {-kWallThickness / 2, height + 0.02f, depth / 2}, skirting, 0.02f);
    auto mesh = std::make_shared<const Mesh>(std::move(shell));
    meshes_.emplace("shell", mesh);
    return mesh;
}

// The key alone decides what comes back. A second call with the same key but other placements or
// colours would get the first mesh, so each key must stand for one combination.
RoomBuilder::MeshPtr RoomBuilder::Look(const std::string& key,
                                       const std::vector<RoomPropPlacement>& placements,
                                       const std::map<std::string, std::string>& overrides) {
    if (auto found = meshes_.find(key); found != meshes_.end()) return found->second;
    PropPalette palette;
    for (const auto& [slot, colour] : room_.Palette) palette.Set(slot, Hex(colour));
    // Applied after the room's palette, so an override replaces the room's colour for its slot and
    // leaves the other slots alone.
    for (const auto& [slot, colour] : overrides) palette.Set(slot, Hex(colour));
    Mesh look;
    for (const RoomPropPlacement& placed : placements)
        look.Append(props_.BuildProp(placed.Prop, palette), PlacementMatrix(placed));
    auto mesh = std::make_shared<const Mesh>(std::move(look));
    meshes_.emplace(key, mesh);
    return mesh;
}

// With a callback in `attach`, the caller takes over the upgrades' data entirely, and nothing is
// added to `settings.Upgrades` here.
RoomSettings& RoomBuilder::Build(Object& parent, const RoomUpgradeAttach& attach) {
    ConstructionScope scope(parent.GetScene().GetApp());
    Object& root = parent.CreateChild(room_.Id);
    auto& settings = root.AddComponent<RoomSettings>();
    settings.Id = room_.Id;
    settings.Model = room_.Model;
    settings.PlayerViewOffset = Vec(room_.PlayerViewOffset);
    settings.ShadowDistance = room_.ShadowDistance;
    settings.FOV = room_.FOV;
    settings.CameraView = Placement(root, "CameraView", room_.CameraView).GetTransform();
    settings.PlayerPosition = Placement(root, "PlayerPosition", room_.PlayerPosition).GetTransform();
    settings.PhotoPose = Placement(root, "PhotoPose", room_.PhotoPose).GetTransform();

    static const std::map<std::string, std::string> kNoOverrides;
    for (std::size_t i = 0; i < room_.Props.size(); ++i) {
        const RoomPropPlacement& placed = room_.Props[i];
        // The object carries the placement's position, turn and scale, so the copy that goes into
        // the mesh has them reset. Otherwise they would apply twice, and a prop of scale 2 would
        // be drawn at 4.
        RoomPropPlacement local = placed;
        local.Position = {0, 0, 0};
        local.Turn = 0;
        Object& object = root.CreateChild(placed.Name.empty() ? placed.Prop : placed.Name);
        object.GetTransform().localPosition = Vec(placed.Position);
        object.GetTransform().localRotation = Yaw(placed.Turn);
        object.GetTransform().localScale = glm::vec3(placed.Scale);
        local.Scale = 1.0f;
        // The contact test gets the original placement: the reset copy sits at height 0, and a
        // wall shelf would be given a patch on the floor.
        AddRenderer(object, Look(fmt::format("prop{}", i), {local}, kNoOverrides), ContactOf({placed}));
    }
    settings.Upgrades.reserve(room_.Upgrades.size());
    for (std::size_t i = 0; i < room_.Upgrades.size(); ++i) {
        const RoomUpgradeParts parts = BuildUpgradeParts(root, i);
        if (attach)
            attach(room_.Upgrades[i], i, parts);
        else
            AttachUpgradeData(settings, i, parts);
    }
    // Drawn after the furniture, so that the floor and walls behind it fail the depth test instead
    // of being shaded and then covered.
    AddRenderer(root.CreateChild("Shell"), Shell(), 0.0f).castShadows = false;
    return settings;
}

// The `Show` placements are relative to the upgrade's own object, which has its position and turn.
// The `Replace` placements are relative to the room, because the old look hangs from the root with
// no pose of its own.
RoomUpgradeParts RoomBuilder::BuildUpgradeParts(Object& root, std::size_t place) {
    static const std::map<std::string, std::string> kNoOverrides;
    const RoomUpgrade& upgrade = room_.Upgrades[place];
    const glm::vec3 at = Vec(upgrade.Position);
    // The upgrade's height is added to each prop's, since the placements alone do not tell how far
    // above the floor they are.
    const float contact = ContactOf(upgrade.Show, at.y);

    Object& object = root.CreateChild(upgrade.Object);
    object.GetTransform().localPosition = at;
    object.GetTransform().localRotation = Yaw(upgrade.Turn);

    Object& look = object.CreateChild("Look");
    const auto baseMesh = Look(fmt::format("upgrade{}", place), upgrade.Show, kNoOverrides);
    AddRenderer(look, baseMesh, contact);
    // The new look starts hidden, while the old one, if there is one, stays visible in its place.
    look.SetActive(false);

    Object* replaced = nullptr;
    if (!upgrade.Replace.empty()) {
        Object& old = root.CreateChild(upgrade.Object + "_Old");
        AddRenderer(old, Look(fmt::format("upgrade{}old", place), upgrade.Replace, kNoOverrides),
                    ContactOf(upgrade.Replace));
        replaced = &old;
    }

    Object& tag = root.CreateChild(upgrade.Object + "_Tag");
    if (upgrade.TagPos.size() == 3) {
        tag.GetTransform().localPosition = Vec(upgrade.TagPos);
    } else {
        // The mesh bounds are in the object's space, but the tag is a child of the root, so the
        // object's pose is applied first. A look whose top is at 0.9 gets its tag at 1.1, over the
        // middle of its bounds.
        const glm::mat4 placed = glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(Yaw(upgrade.Turn));
        const MeshBounds bounds = baseMesh->Bounds(placed);
        tag.GetTransform().localPosition = {bounds.Center().x, bounds.max.y + kTagLift, bounds.Center().z};
    }

    // A zoom pose at the local origin is the game's "no zoom".
    Object& zoom = upgrade.Zoom ? Placement(root, upgrade.Object + "_Zoom", *upgrade.Zoom)
                                : object.CreateChild("NoZoom");
    return {object, look, replaced, tag.GetTransform(), zoom.GetTransform()};
}

// Called once per upgrade in definition order, so `settings.Upgrades` keeps the same order as the
// room's list.
void RoomBuilder::AttachUpgradeData(RoomSettings& settings, std::size_t place,
                                    const RoomUpgradeParts& parts) {
    const RoomUpgrade& upgrade = room_.Upgrades[place];
    Object& object = parts.object;
    auto& data = object.AddComponent<UpgradeData>();
    data.UpgradeID = upgrade.Object;
    data.Name = upgrade.Name;
    data.Description = upgrade.Description;
    data.Cost.Currency = upgrade.Cost;
    data.PreReqs = upgrade.PreReqs;
    data.NoSmokeOnShow = upgrade.NoSmokeOnShow;
    data.IgnoreFlashbackAnimate = upgrade.IgnoreFlashbackAnimate;
    data.Dialog = upgrade.Dialog;
    // The swap sits on a child of its own and points back to this upgrade; an upgrade without an
    // outfit gets no such child.
    if (!upgrade.Outfit.empty()) {
        auto& swap = object.CreateChild("Outfit").AddComponent<PlayerSwapUpgrade>();
        swap.UpgradeToSwap = data;
        swap.ModelToSwap = upgrade.Outfit;
    }
    data.ObjectToShow = parts.look;

    for (std::size_t s = 0; s < upgrade.Styles.size(); ++s) {
        const RoomStyle& style = upgrade.Styles[s];
        Object& holder = object.CreateChild(style.SaveName);
        auto& premium = holder.AddComponent<PremiumUpgradeData>();
        premium.SaveName = style.SaveName;
        // Only 1 means gems; every other value falls to `Rv`.
        premium.Type = style.Type == 1 ? PurchaseType::Currency : PurchaseType::Rv;
        premium.Cost.Gems = style.Gems;
        // A style without placements reuses the upgrade's own and differs only in its palette.
        const auto& shown = style.Show.empty() ? upgrade.Show : style.Show;
        Object& styled = holder.CreateChild("Look");
        // The style index is part of the key because a recoloured style can share its placements
        // with the base look; under the base key it would get the base colours back.
        AddRenderer(styled, Look(fmt::format("upgrade{}style{}", place, s), shown, style.Palette),
                    ContactOf(shown, Vec(upgrade.Position).y));
        // Hidden like the base look, so building a room shows none of the styles.
        styled.SetActive(false);
        premium.ObjectToShow = styled;
        data.PremiumObjects.push_back(premium);
    }

    // Left empty when the upgrade replaces nothing.
    if (parts.replaced) data.ObjectToReplace = *parts.replaced;
    data.TagPos = parts.tagPos;
    data.ZoomCameraPosition = parts.zoom;
    settings.Upgrades.push_back(data);
}

}  // namespace nest
