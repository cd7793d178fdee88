#pragma once

#include <glm/glm.hpp>

#include "engine/render/material.h"

namespace nest {

class Mesh;

/// One mesh to draw this frame, where it stands and how it is lit. The pointers are only read
/// during the drawing call they are handed to.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    glm::mat4 model{1.0f};
    const Material* material = nullptr;  // null: the default material
    bool castShadows = true;
    /// Darkness of the soft patch laid on the floor under the mesh's footprint, 0 to 1: it seats
    /// furniture where the sun's shadow falls elsewhere.
    float contactShadow = 0.0f;
    /// What this draw comes from (its renderer), the same every frame, so that the shadows can tell
    /// a caster that moves from one that stands still; null: judged afresh each frame.
    const void* source = nullptr;
};

}  // namespace nest
