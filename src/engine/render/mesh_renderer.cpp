/*
 * Enabling a mesh renderer registers the app's mesh pass, provided a renderer exists.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/app.h"
#include "engine/render/mesh_render_pass.h"

namespace nest {

void MeshRenderer::OnEnable() {
    if (GetApp().GetRenderer()) MeshRenderPass::Of(GetApp());
}

}  // namespace nest
