#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

class App;
class Canvas;
class Object;

/// Lists the canvases of the loaded scenes as drawing layers, and walks a layer's objects in the
/// order they are drawn, with what each inherits from above. Drawing, hit-testing and the targets
/// list all go through here, so that they agree on what is shown where.
class CanvasLayers {
public:
    /// What an object inherits from the objects above it.
    struct NodeState {
        float alpha = 1.0f;
        glm::vec3 tint{1, 1, 1};
        glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  // screen pixels, y down
        bool blocksRaycasts = true;
        glm::mat4 toCanvas{1.0f};  // the object's units to canvas units
    };
    using Visitor = std::function<void(Object&, const NodeState&)>;

    /// Every canvas of the loaded scenes (the current one, then the persistent one), in hierarchy
    /// order, whatever its state.
    static std::vector<Canvas*> All(App& app);
    /// The visible canvases that are layers of their own, in drawing order: by sort order, then by
    /// hierarchy.
    static std::vector<Canvas*> Layers(App& app);
    /// Calls `visit` for each active object of the layer, parents before children, skipping nested
    /// canvases that are layers of their own and canvases that are not visible. The state is the one
    /// the object's own graphics get (its canvas group applied; its mask applies to its children).
    static void Walk(Canvas& layer, const Visitor& visit);
};

}  // namespace nest
