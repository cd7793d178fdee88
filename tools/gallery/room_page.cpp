#include "tools/gallery/room_page.h"

#include <memory>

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

namespace nest {

namespace {
constexpr float kRoom = 3.4f;    // floor side, metres
constexpr float kWall = 2.5f;    // wall height
constexpr float kThick = 0.12f;  // of the floor slab and the walls

std::shared_ptr<const Mesh> Slab(glm::vec3 size, const char* color) {
    Mesh mesh = shapes::RoundedBox(size, 0.03f, 3);
    mesh.Paint(*PropPalette::ParseHex(color));
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// Floorboards in three shades, as one mesh.
std::shared_ptr<const Mesh> Planks() {
    Mesh floor;
    constexpr int kCount = 17;
    constexpr const char* kShades[] = {"#e2b58a", "#eac296", "#dcae84"};
    const float width = kRoom / kCount;
    for (int i = 0; i < kCount; ++i) {
        Mesh plank = shapes::RoundedBox({kRoom, 0.02f, width - 0.006f}, 0.006f, 2);
        plank.Paint(*PropPalette::ParseHex(kShades[i % 3]));
        floor.Append(plank, glm::translate(glm::mat4(1.0f), {0, 0, (i + 0.5f) * width - kRoom / 2}));
    }
    return std::make_shared<const Mesh>(std::move(floor));
}

void Place(Scene& scene, std::shared_ptr<const Mesh> mesh, glm::vec3 at, float turnDegrees = 0.0f,
           float contact = 0.0f) {
    Object& object = scene.CreateObject("mesh");
    object.GetTransform().localPosition = at;
    object.GetTransform().localRotation = glm::angleAxis(glm::radians(turnDegrees), glm::vec3(0, 1, 0));
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.contactShadow = contact;
}
}  // namespace

void BuildRoomPage(Scene& scene) {
    PropLibrary library(scene.GetApp().GetAssets().ContentDir() / "props");
    const PropPalette palette;
    auto prop = [&](const char* name) {
        return std::make_shared<const Mesh>(library.BuildProp(name, palette));
    };
    const float mid = kRoom / 2 - kThick / 2;
    Place(scene, Slab({kRoom + kThick, 0.14f, kRoom + kThick}, "#d9a878"), {mid, -0.09f, mid});
    Place(scene, Planks(), {kRoom / 2, -0.01f, kRoom / 2});
    Place(scene, Slab({kRoom + kThick, kWall, kThick}, "#f4d3c4"), {mid, kWall / 2, -kThick / 2});
    Place(scene, Slab({kThick, kWall, kRoom + kThick}, "#f7e2cf"), {-kThick / 2, kWall / 2, mid});
    Place(scene, Slab({kRoom, 0.1f, 0.03f}, "#fff4ea"), {kRoom / 2, 0.05f, 0.015f});
    Place(scene, Slab({0.03f, 0.1f, kRoom}, "#fff4ea"), {0.015f, 0.05f, kRoom / 2});
    Place(scene, prop("cot"), {1.45f, 0, 0.5f}, 0, 0.5f);
    Place(scene, prop("rug"), {2.0f, 0, 2.05f}, 30);
    Place(scene, prop("armchair"), {2.45f, 0, 2.2f}, 28, 0.6f);
    Place(scene, prop("floor_lamp"), {0.45f, 0.0f, 2.55f}, 20, 0.5f);
    Place(scene, prop("bookcase"), {0.2f, 0, 1.25f}, 90, 0.5f);
    Place(scene, prop("potted_plant"), {2.78f, 0, 0.32f}, 0, 0.5f);

    scene.CreateObject("Sun").AddComponent<Light>().SetShadowDistance(3.2f);

    Object& eye = scene.CreateObject("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.projection = Camera::Projection::Perspective;
    camera.fieldOfView = 40.0f;
    camera.farPlane = 50.0f;
    camera.backgroundColor = {0.97f, 0.88f, 0.8f, 1.0f};
    const glm::vec3 target(1.5f, 0.9f, 1.5f);
    const glm::vec3 from = target + glm::normalize(glm::vec3(1.0f, 0.95f, 1.0f)) * 9.6f;
    eye.GetTransform().localPosition = from;
    eye.GetTransform().localRotation = glm::quatLookAt(glm::normalize(target - from), glm::vec3(0, 1, 0));
}

}  // namespace nest
