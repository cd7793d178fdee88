/*
 * Gathers the meshes and the light for one camera and hands them to a `MeshPass`. `Of` registers a
 * single pass per app and returns the same one afterwards. `Draw` walks the persistent scene, then
 * the current one if there is one, and calls `Pass` only when some mesh is visible, so the GL
 * resources are not made before they are needed.
 */
#include "engine/render/mesh_render_pass.h"

#include <vector>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_renderer.h"

namespace nest {

namespace {

/// The app's one pass, kept with the app so that it ends before the GL context.
struct MeshRenderPassSlot {
    std::shared_ptr<MeshRenderPass> pass;
};

// Layers outside 0 to 31 are seen by no camera; the range check also keeps the shift within the
// mask's width. Mask 5 (binary 101) sees layers 0 and 2.
bool Sees(unsigned mask, const Object& object) {
    return object.layer >= 0 && object.layer < 32 && ((mask >> object.layer) & 1u) != 0;
}

}  // namespace

MeshRenderPass& MeshRenderPass::Of(App& app) {
    auto& slot = app.Static<MeshRenderPassSlot>();
    if (!slot.pass) {
        slot.pass = std::make_shared<MeshRenderPass>();
        app.GetRenderer()->AddPass(slot.pass);
    }
    return *slot.pass;
}

MeshRenderPass::MeshRenderPass() = default;

MeshRenderPass::~MeshRenderPass() = default;

MeshPass& MeshRenderPass::Pass() {
    if (!pass_) pass_ = std::make_unique<MeshPass>();
    return *pass_;
}

void MeshRenderPass::Draw(App& app, const CameraView& view) {
    std::vector<MeshDraw> draws;
    const Light* light = nullptr;
    std::vector<Scene*> scenes{&app.GetScenes().Persistent()};
    if (Scene* current = app.GetScenes().Current()) scenes.push_back(current);
    for (Scene* scene : scenes) {
        for (MeshRenderer* renderer : scene->FindObjectsOfType<MeshRenderer>()) {
            if (!renderer->mesh || !renderer->IsActiveAndEnabled() ||
                !Sees(view.cullingMask, renderer->GetObject()))
                continue;
            // Holds raw pointers into the renderer, so the list is only good for this call.
            draws.push_back({renderer->mesh.get(), renderer->GetTransform().WorldMatrix(),
                             &renderer->material, renderer->castShadows, renderer->contactShadow, renderer});
        }
        // The first match wins, so a light in the persistent scene takes precedence over those in
        // the current one.
        if (!light)
            for (Light* candidate : scene->FindObjectsOfType<Light>())
                if (candidate->IsActiveAndEnabled() && Sees(view.cullingMask, candidate->GetObject())) {
                    light = candidate;
                    break;
                }
    }
    if (draws.empty()) return;
    Pass().Draw(draws, light ? light->lighting : Lighting{}, view);
    // The shadow pass draws the casters again.
    int calls = 0;
    // A mesh that casts a shadow and has a contact patch counts 3, a plain one 1.
    for (const MeshDraw& draw : draws)
        calls += 1 + (draw.castShadows ? 1 : 0) + (draw.contactShadow > 0 ? 1 : 0);
    app.GetRenderer()->CountDrawCall(calls);
}

}  // namespace nest
