/*
 * Lays a room's props out as a contact sheet of two columns and four rows. The room file is read
 * into a list of distinct prop names, and `page` picks eight of them. Each prop gets its own
 * stage, far from the next along the x axis, and its own camera drawing into one cell of the
 * picture. A single sun lights all the stages, its shadow distance taken from the largest prop on
 * the page.
 */
#include "tools/gallery/props_page.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_library.h"
#include "engine/render/shapes.h"
#include "home/rooms/room_definition.h"
#include "home/rooms/room_template.h"

namespace nest {

namespace {
constexpr int kColumns = 2;
constexpr int kRows = 4;
constexpr int kPerPage = kColumns * kRows;
constexpr float kSpacing = 40.0f;  // between stages in the world, so that no camera sees another's

/// The props a room uses, each once, in the order its file first names them: its fixed props, then
/// each upgrade's replaced things, look and styles' looks.
std::vector<std::string> Shown(const RoomDefinition& room) {
    // The order decides which page and cell a prop lands in, so names are kept at their first
    // mention and later repeats dropped: chair, lamp, chair gives chair, lamp.
    std::vector<std::string> names;
    auto add = [&names](const std::vector<RoomPropPlacement>& placements) {
        for (const RoomPropPlacement& placement : placements)
            if (std::find(names.begin(), names.end(), placement.Prop) == names.end())
                names.push_back(placement.Prop);
    };
    add(room.Props);
    for (const RoomUpgrade& upgrade : room.Upgrades) {
        add(upgrade.Replace);
        add(upgrade.Show);
        for (const RoomStyle& style : upgrade.Styles) add(style.Show);
    }
    return names;
}

// `color` has to be a hex colour that ParseHex accepts, as its result is dereferenced directly.
std::shared_ptr<const Mesh> Slab(glm::vec3 size, const char* color) {
    Mesh mesh = shapes::RoundedBox(size, 0.03f, 3);
    mesh.Paint(*PropPalette::ParseHex(color));
    return std::make_shared<const Mesh>(std::move(mesh));
}

// `contact` is the strength handed to the renderer's contact shadow; the floor slabs leave it at
// zero and the props ask for 0.5.
void Place(Scene& scene, std::shared_ptr<const Mesh> mesh, glm::vec3 at, float contact = 0.0f) {
    Object& object = scene.CreateObject("mesh");
    object.GetTransform().localPosition = at;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.contactShadow = contact;
}
}  // namespace

void BuildPropsPage(Scene& scene, int room, int page) {
    BuildPropsPage(
        scene, scene.GetApp().GetAssets().ContentDir() / "rooms" / fmt::format("room_{}.json", room), page);
}

void BuildPropsPage(Scene& scene, const std::filesystem::path& file, int page) {
    PropLibrary library(scene.GetApp().GetAssets().ContentDir() / "props");
    const PropPalette palette;
    // Shown returns copies of the names, so the temporary RoomTemplate may go at the end of this
    // statement. A missing file gives an empty list, and then no cell is filled.
    const std::vector<std::string> names = std::filesystem::exists(file)
                                               ? Shown(RoomTemplate(file, library).Definition())
                                               : std::vector<std::string>{};
    // Starting at 0.5 keeps the sun's shadow distance at 0.8 or more, even for tiny props or an
    // empty page.
    float largest = 0.5f;
    for (int cell = 0; cell < kPerPage; ++cell) {
        // Page 2, cell 3 is name 2 * 8 + 3 = 19.
        const std::size_t index = static_cast<std::size_t>(page * kPerPage + cell);
        // A name the library doesn't have leaves its cell blank, without a camera, and the props
        // after it keep their places.
        if (index >= names.size() || !library.Has(names[index])) continue;
        auto mesh = std::make_shared<const Mesh>(library.BuildProp(names[index], palette));
        const MeshBounds& bounds = mesh->Bounds();
        const glm::vec3 at(cell * kSpacing, 0.0f, 0.0f);
        const glm::vec3 size = bounds.Size();
        // Leaves a border of at least 0.3 around the prop on each side.
        const float floorSide = std::max(size.x, size.z) + 0.6f;
        Place(scene, Slab({floorSide, 0.06f, floorSide}, "#e6bb8f"), at + glm::vec3(0, -0.03f, 0));
        Place(scene, mesh, at, 0.5f);

        const glm::vec3 center = at + bounds.Center();
        // Half the diagonal of the bounds is the radius of a sphere around the whole prop,
        // whichever way it is turned. The lower limit keeps the camera from sitting on top of a
        // very small one.
        const float radius = std::max(glm::length(size) * 0.5f, 0.2f);
        largest = std::max(largest, radius);
        Object& eye = scene.CreateObject("Camera");
        auto& camera = eye.AddComponent<Camera>();
        camera.projection = Camera::Projection::Perspective;
        camera.fieldOfView = 30.0f;
        camera.farPlane = 60.0f;
        // Makes a checkerboard of the two tints: cells 0 and 3 get the lighter one, cells 1 and 2
        // the darker, so neighbouring cells stay apart.
        camera.backgroundColor = cell % 2 == (cell / kColumns) % 2 ? glm::vec4(0.97f, 0.9f, 0.83f, 1.0f)
                                                                   : glm::vec4(0.93f, 0.86f, 0.8f, 1.0f);
        const int column = cell % kColumns, row = cell / kColumns;
        // Rows are counted from the top while the viewport's y grows upwards, hence the flip: cell
        // 5 is column 1, row 2, and gets x 0.5 and y 1 - 3/4 = 0.25.
        camera.viewport = {static_cast<float>(column) / kColumns, 1.0f - static_cast<float>(row + 1) / kRows,
                           1.0f / kColumns, 1.0f / kRows};
        camera.depth = static_cast<float>(cell);
        // At radius / sin(half the angle) the sphere just touches the edges of the view, and 5% is
        // added as a margin. A radius of 0.5 gives 0.5 / sin(15°) * 1.05, about 2.03.
        const float distance = radius / std::sin(glm::radians(camera.fieldOfView * 0.5f)) * 1.05f;
        const glm::vec3 from = center + glm::normalize(glm::vec3(0.75f, 0.8f, 1.0f)) * distance;
        eye.GetTransform().localPosition = from;
        eye.GetTransform().localRotation = glm::quatLookAt(glm::normalize(center - from), glm::vec3(0, 1, 0));
    }
    scene.CreateObject("Sun").AddComponent<Light>().SetShadowDistance(largest * 1.6f);
}

}  // namespace nest
