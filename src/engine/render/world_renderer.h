#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace nest {

class QuadBatch;
struct CameraView;

/// Something drawn in the world by every camera that sees its object's layer. The renderer sorts
/// them by sorting layer, then sorting order, then distance from the camera (farthest first).
class WorldRenderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Adds its quads for one camera; called only while active and enabled.
    virtual void DrawQuads(QuadBatch& batch, const CameraView& view) = 0;
    /// The point whose distance orders it among equals: its position by default.
    virtual glm::vec3 SortPoint() const;
};

}  // namespace nest
