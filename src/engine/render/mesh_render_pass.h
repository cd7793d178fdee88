#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace nest {

class MeshPass;

/// The renderer's 3-D pass: every camera draws the enabled MeshRenderers it sees, lit by the first
/// enabled Light it sees (or a default sun), with shadows.
class MeshRenderPass : public RenderPass {
public:
    /// The app's pass, added to its renderer on first use. The app must have a renderer.
    static MeshRenderPass& Of(App& app);

    MeshRenderPass();
    ~MeshRenderPass() override;

    void Draw(App& app, const CameraView& view) override;

    /// The shaders and shadow map, made on first use (needs the GL context).
    MeshPass& Pass();

private:
    std::unique_ptr<MeshPass> pass_;
};

}  // namespace nest
