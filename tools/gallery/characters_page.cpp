/*
 * Builds two pages of character models, with small stages placed far apart in one scene and shown
 * side by side by cameras that each fill their own part of the picture. Slab and Place make the
 * floors and walls, the CharacterLibrary spawns models onto stand objects, and Eye adds the
 * cameras. A camera of depth -1 covers the whole page beneath the others, so a part that no other
 * camera draws shows its plain background. One light serves the whole scene.
 */
#include "tools/gallery/characters_page.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_palette.h"
#include "engine/render/shapes.h"
#include "home/character/character_library.h"
#include "home/character/facial_expressions.h"

namespace nest {

namespace {
/// The line-up, youngest first, then the outfits.
const std::vector<std::string> kLineUp = {"baby",    "toddler",         "child_2",
                                          "child_3", "child_2_pyjamas", "child_3_pyjamas"};
/// The model that shows the faces.
constexpr const char* kFaceModel = "child_2";
constexpr float kStep = 0.4f;             // between models in the line-up
constexpr glm::vec3 kFaces{40.0f, 0, 0};  // where the faces stand, away from the line-up
constexpr float kFaceStep = 3.0f;         // between the heads, so that no close-up sees another
constexpr float kLineUpShare = 0.54f;     // of the picture's height

// Takes the mesh by value and moves it into a shared pointer, so the renderer keeps it alive.
// Callers pass the middle of the box: a floor 0.04 thick sits at -0.02 so that its top is at
// height 0, where the models stand.
void Place(Scene& scene, Mesh mesh, glm::vec3 at) {
    Object& object = scene.CreateObject("floor");
    object.GetTransform().localPosition = at;
    object.AddComponent<MeshRenderer>().mesh = std::make_shared<const Mesh>(std::move(mesh));
}

// `color` must be a hex string that ParseHex accepts, because the result is dereferenced without a
// test.
Mesh Slab(glm::vec3 size, const char* color) {
    Mesh mesh = shapes::RoundedBox(size, 0.02f, 3);
    mesh.Paint(*PropPalette::ParseHex(color));
    return mesh;
}

// `viewport` holds left, bottom, width and height as shares of the picture, with the bottom at 0.
// `from` and `target` must differ, since their difference is normalized into the viewing
// direction.
Camera& Eye(Scene& scene, glm::vec3 from, glm::vec3 target, float fov, glm::vec4 viewport, float depth) {
    Object& eye = scene.CreateObject("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.projection = Camera::Projection::Perspective;
    camera.fieldOfView = fov;
    camera.nearPlane = 0.05f;
    camera.farPlane = 30.0f;
    camera.viewport = viewport;
    camera.depth = depth;
    camera.backgroundColor = {0.97f, 0.89f, 0.81f, 1.0f};
    eye.GetTransform().localPosition = from;
    eye.GetTransform().localRotation = glm::quatLookAt(glm::normalize(target - from), glm::vec3(0, 1, 0));
    return camera;
}
}  // namespace

void BuildLineUpPage(Scene& scene, const std::vector<std::string>& models) {
    CharacterLibrary& library = CharacterLibrary::Of(scene.GetApp());
    // A stage each, far apart, seen by a camera of its own in a grid of two columns; every camera
    // frames a grown-up's height, so that the pictures show her growing.
    constexpr int kGridColumns = 2;
    constexpr float kApart = 20.0f;
    constexpr float kFramedHeight = 2.0f;
    constexpr float kFov = 30.0f;
    // Rounds up, so an odd last model still gets a row: 7 models make (7 + 1) / 2 = 4 rows.
    const int rows = static_cast<int>((models.size() + kGridColumns - 1) / kGridColumns);
    // Half the framed height over the tangent of half the angle: 1 / tan(15°) puts the camera
    // about 3.73 away, where the view is exactly 2 units high.
    const float distance = kFramedHeight * 0.5f / std::tan(glm::radians(kFov * 0.5f));
    Eye(scene, {0, -50.0f, 0}, {0, -60.0f, 0}, kFov, {0, 0, 1, 1}, -1);
    for (std::size_t i = 0; i < models.size(); ++i) {
        const glm::vec3 at(static_cast<float>(i) * kApart, 0, 0);
        Object& stand = scene.CreateObject("stand_" + models[i]);
        stand.GetTransform().localPosition = at;
        Place(scene, Slab({1.4f, 0.04f, 1.4f}, "#e8bd92"), at + glm::vec3(0, -0.02f, 0));
        Place(scene, Slab({1.4f, 2.4f, 0.04f}, "#f6dccb"), at + glm::vec3(0, 1.2f, -0.7f));
        library.Spawn(models[i], stand);
        const int column = static_cast<int>(i) % kGridColumns, row = static_cast<int>(i) / kGridColumns;
        // Rows fill from the top while viewports measure from the bottom. With 7 models, model 5
        // falls in column 1 of row 2 and gets left 0.5, bottom 1 - 3/4 = 0.25, width 0.5 and
        // height 0.25.
        const glm::vec4 viewport{static_cast<float>(column) / kGridColumns,
                                 1.0f - static_cast<float>(row + 1) / static_cast<float>(rows),
                                 1.0f / kGridColumns, 1.0f / static_cast<float>(rows)};
        Eye(scene, at + glm::vec3(0, kFramedHeight * 0.5f, distance),
            at + glm::vec3(0, kFramedHeight * 0.48f, 0), kFov, viewport, static_cast<float>(i));
    }
    scene.CreateObject("Sun").AddComponent<Light>().SetShadowDistance(3.0f);
}

void BuildCharactersPage(Scene& scene) {
    CharacterLibrary& library = CharacterLibrary::Of(scene.GetApp());
    const float width = kStep * static_cast<float>(kLineUp.size());
    Place(scene, Slab({width + 0.6f, 0.04f, 1.4f}, "#e8bd92"), {0, -0.02f, 0});
    Place(scene, Slab({width + 0.6f, 1.6f, 0.04f}, "#f6dccb"), {0, 0.8f, -0.7f});
    for (std::size_t i = 0; i < kLineUp.size(); ++i) {
        Object& stand = scene.CreateObject("stand_" + kLineUp[i]);
        // Centres the line-up on x = 0: six models at steps of 0.4 stand from -1.0 to 1.0, on a
        // floor 3.0 wide.
        stand.GetTransform().localPosition = {(static_cast<float>(i) - 0.5f * (kLineUp.size() - 1)) * kStep,
                                              0, 0};
        library.Spawn(kLineUp[i], stand);
    }
    // Behind everything, so that the gaps between the close-ups show the page's colour.
    Eye(scene, {0, -50.0f, 0}, {0, -60.0f, 0}, 30.0f, {0, 0, 1, 1}, -1);
    Eye(scene, {0, 0.9f, 6.2f}, {0, 0.5f, 0}, 26.0f, {0, 1.0f - kLineUpShare, 1, kLineUpShare}, 0);

    // The faces: a head each, in two rows of four and three close-ups.
    constexpr int kColumns = 4;
    // The faces share what the line-up leaves: 0.46 of the height in two rows, so 0.23 each.
    const float cellWidth = 1.0f / kColumns, cellHeight = (1.0f - kLineUpShare) / 2.0f;
    for (int i = 0; i < FacialExpressions::kCount; ++i) {
        // The index picks both the name here and the expression below, so kNames has to keep the
        // order of Expressions.
        Object& stand = scene.CreateObject(std::string("face_") + std::string(FacialExpressions::kNames[i]));
        const glm::vec3 at = kFaces + glm::vec3(static_cast<float>(i) * kFaceStep, 0, 0);
        stand.GetTransform().localPosition = at;
        Place(scene, Slab({1.2f, 0.04f, 1.2f}, "#e8bd92"), at + glm::vec3(0, -0.02f, 0));
        Object* model = library.Spawn(kFaceModel, stand);
        // Without a model the cell gets no camera and stays in the background colour; the other
        // faces keep their places.
        if (!model) continue;
        if (auto* faces = model->GetComponent<FacialExpressions>()) {
            faces->BlinkTextures.clear();  // a shot never catches a blink
            faces->ChangeExpression(static_cast<Expressions>(i));
        }
        const int row = i / kColumns, column = i % kColumns;
        // A row that is not full is centred. With seven faces the second row holds three, so its
        // first cell starts at 0.5 * (4 - 3) * 0.25 = 0.125 and its last ends at 0.875.
        const float x =
            (FacialExpressions::kCount - kColumns * row < kColumns)
                ? (column + 0.5f * (kColumns - (FacialExpressions::kCount - kColumns))) * cellWidth
                : column * cellWidth;
        // At this distance a 22 degree view is about 0.6 units high, enough for a head. Row 0 lies
        // at 0.23 and row 1 at 0; a ninth face would land in row 2, below the picture.
        Eye(scene, at + glm::vec3(0, 0.74f, 1.55f), at + glm::vec3(0, 0.62f, 0), 22.0f,
            {x, cellHeight * static_cast<float>(1 - row), cellWidth, cellHeight}, static_cast<float>(1 + i));
    }
    scene.CreateObject("Sun").AddComponent<Light>().SetShadowDistance(2.5f);
}

}  // namespace nest
