/*
 * Draws one mesh alone into an off-screen square and reads it back as a bitmap. Frame works out an
 * orthographic camera from the vertices, and Render adds its own framebuffer and viewport to that
 * camera, clears to transparent, draws and resolves before reading the pixels. The lighting passed
 * in is copied, so fitting the shadows to the mesh leaves the caller's settings alone.
 */
#include "engine/render/prop_icon.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/app.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_render_pass.h"
#include "engine/render/render_target.h"

namespace nest {

namespace {

constexpr float kAzimuthDegrees = 38.0f;
constexpr float kElevationDegrees = 26.0f;
constexpr float kMargin = 0.06f;  // of the picture, on every side
constexpr int kSamples = 4;

}  // namespace

Lighting PropIcon::IconLighting() {
    Lighting lighting;
    lighting.sunDirection = {0.45f, -1.0f, -0.55f};
    lighting.ambientIntensity = 0.7f;
    lighting.rim = 0.3f;
    return lighting;
}

CameraView PropIcon::Frame(const Mesh& mesh) {
    const float azimuth = glm::radians(kAzimuthDegrees), elevation = glm::radians(kElevationDegrees);
    // A unit vector from the prop to the viewer, so the dot products below are distances in mesh
    // units.
    const glm::vec3 back(std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
                         std::cos(azimuth) * std::cos(elevation));
    const glm::vec3 forward = -back;
    const glm::vec3 right = glm::normalize(glm::cross(forward, glm::vec3(0, 1, 0)));
    const glm::vec3 up = glm::cross(right, forward);
    // The extent of the prop across the picture, from every vertex, so that the fit is tight.
    glm::vec2 lo(0.0f), hi(0.0f);
    float nearest = 0.0f, farthest = 0.0f;  // along `back`, towards the viewer
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        const glm::vec3 p = mesh.Vertices()[i].position;
        const glm::vec2 across(glm::dot(p, right), glm::dot(p, up));
        const float toward = glm::dot(p, back);
        // The first vertex replaces the zeros, so a mesh that lies away from the origin is not
        // stretched to include it. With no vertices the extents stay zero.
        lo = i == 0 ? across : glm::min(lo, across);
        hi = i == 0 ? across : glm::max(hi, across);
        nearest = i == 0 ? toward : std::max(nearest, toward);
        farthest = i == 0 ? toward : std::min(farthest, toward);
    }
    const glm::vec2 center = (lo + hi) * 0.5f;
    // Dividing by 0.88 leaves 6% free on each side: a prop 1.76 wide gives a half width of 1.0, so
    // 0.12 of the 2.0 picture is left at either edge. The floor of 1e-3 keeps the projection from
    // having zero width.
    const float half = std::max(std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f, 1e-3f) / (1.0f - 2.0f * kMargin);
    const glm::vec3 target = right * center.x + up * center.y;
    CameraView view;
    // The nearest vertex lies 1 unit in front of the camera and the farthest at nearest - farthest
    // + 1, which leaves half a unit to the near and far planes.
    view.position = target + back * (nearest + 1.0f);
    view.forward = forward;
    view.view = glm::lookAt(view.position, target, up);
    view.projection = glm::ortho(-half, half, -half, half, 0.5f, nearest - farthest + 1.5f);
    view.viewProjection = view.projection * view.view;
    return view;
}

Bitmap PropIcon::Render(App& app, const Mesh& mesh, int size, const Lighting& lighting) {
    Renderer& renderer = *app.GetRenderer();
    RenderTarget target({size, size}, kSamples);
    CameraView view = Frame(mesh);
    view.framebuffer = target.BindForDrawing();
    view.framebufferSize = {size, size};
    view.viewport = {0, 0, size, size};
    glViewport(0, 0, size, size);
    // glClear obeys the depth mask, so a mask left off by an earlier pass would keep the old
    // depth.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Lighting lit = lighting;
    const MeshBounds& bounds = mesh.Bounds();
    lit.shadowDistance = std::max(glm::length(bounds.Size()) * 0.75f, 0.5f);
    lit.shadowSoftness = std::min(lit.shadowSoftness, lit.shadowDistance * 0.01f);
    const MeshDraw draw{&mesh};
    MeshRenderPass::Of(app).Pass().Draw({&draw, 1}, lit, view, bounds.Center());
    target.Resolve();
    return renderer.ReadPixels(target);
}

}  // namespace nest
