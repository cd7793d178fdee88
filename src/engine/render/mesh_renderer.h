#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace nest {

class Mesh;

/// Draws a mesh at its object's transform, lit by the scene's Light, for every camera that sees
/// the object's layer. The first one enabled in an app with a renderer adds the 3-D pass.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    Material material;
    bool castShadows = true;
    /// Darkness of the soft patch on the floor under it, 0 to 1 (furniture standing on the floor).
    float contactShadow = 0.0f;

protected:
    void OnEnable() override;
};

}  // namespace nest
