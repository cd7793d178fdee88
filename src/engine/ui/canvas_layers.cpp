/*
 * Sorts canvases into layers and carries inherited state down each layer's object tree. For each
 * object the walk derives two states in turn: the one its own graphics get, and the one its
 * children start from, which differs only by the mask's clip. A nested layer's starting state is
 * rebuilt from its ancestors up to the root canvas, and that root also maps its masks to screen
 * pixels.
 */
#include "engine/ui/canvas_layers.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace nest {

namespace {

using NodeState = CanvasLayers::NodeState;

// Rectangles are (left, top, right, bottom). Disjoint inputs give an inverted one: 0..40 with
// 50..90 gives left 50, right 40, which holds no point, and a further intersection can't widen it
// again.
glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

/// The state of `object`'s own graphics, given its parent's children state.
NodeState Own(Object& object, const NodeState& parent) {
    NodeState own = parent;
    if (const auto* rect = object.GetComponent<RectTransform>())
        own.toCanvas = parent.toCanvas * rect->LayoutMatrix();
    else
        own.toCanvas = parent.toCanvas * object.GetTransform().LocalMatrix();
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        // Assigning instead of multiplying cuts off the groups above, while clip and placement
        // still come from the parent. With 0.5 above and 0.5 here, alpha is 0.5 when parents are
        // ignored and 0.25 otherwise.
        if (group->ignoreParentGroups) {
            own.alpha = group->alpha;
            own.tint = group->tint;
            own.blocksRaycasts = group->blocksRaycasts;
        } else {
            own.alpha *= group->alpha;
            own.tint *= group->tint;
            own.blocksRaycasts = own.blocksRaycasts && group->blocksRaycasts;
        }
    }
    return own;
}

/// The state `object` hands to its children: its own, clipped by its mask.
NodeState Children(Object& object, const NodeState& own, const Canvas& canvas) {
    const auto* mask = object.GetComponent<RectMask>();
    const auto* rect = object.GetComponent<RectTransform>();
    if (!mask || !rect || !mask->IsActiveAndEnabled()) return own;
    const glm::vec4 r = rect->PivotRect();
    const glm::vec2 local[4] = {{r.x, r.y}, {r.x, r.w}, {r.z, r.w}, {r.z, r.y}};
    glm::vec2 low{1e9f}, high{-1e9f};
    // All four corners are mapped, since a rotated rectangle may have its extremes at any of them.
    // The clip is their upright bounding box, so a rotated mask clips to that box and not to its
    // slanted edges.
    for (const glm::vec2 corner : local) {
        const glm::vec2 screen = canvas.CanvasToScreen(glm::vec2(own.toCanvas * glm::vec4(corner, 0, 1)));
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    NodeState children = own;
    children.clip = Intersect(own.clip, {low.x, low.y, high.x, high.y});
    return children;
}

void WalkFrom(Object& object, const NodeState& parent, const Canvas& layer,
              const CanvasLayers::Visitor& visit, bool isLayerRoot) {
    if (!object.ActiveSelf() || object.Destroyed()) return;
    // The root of the walk is exempt: it is itself a layer of its own, and would otherwise end its
    // own walk here.
    if (!isLayerRoot)
        if (const auto* canvas = object.GetComponent<Canvas>())
            if (canvas->OwnLayer() || !canvas->IsActiveAndEnabled()) return;
    const NodeState own = Own(object, parent);
    visit(object, own);
    const NodeState children = Children(object, own, layer);
    // Visiting may add or remove children; walk the list as it was.
    const std::vector<Object*> list = object.Children();
    for (Object* child : list) WalkFrom(*child, children, layer, visit, false);
}

}  // namespace

std::vector<Canvas*> CanvasLayers::All(App& app) {
    std::vector<Canvas*> out;
    Scenes& scenes = app.GetScenes();
    for (Scene* scene : {scenes.Current(), &scenes.Persistent()})
        if (scene)
            for (Canvas* canvas : scene->FindObjectsOfType<Canvas>(true)) out.push_back(canvas);
    return out;
}

std::vector<Canvas*> CanvasLayers::Layers(App& app) {
    std::vector<Canvas*> layers = All(app);
    std::erase_if(layers, [](const Canvas* c) { return !c->OwnLayer() || !c->Visible(); });
    // The sort must be stable, so that canvases with equal sortOrder keep the order All gave them,
    // the current scene's before the persistent one's.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return layers;
}

void CanvasLayers::Walk(Canvas& layer, const Visitor& visit) {
    // A nested layer inherits the groups, masks and placement of the objects above it.
    std::vector<Object*> above;
    const Canvas& root = layer.RootCanvas();
    if (&root != &layer)
        for (Object* o = layer.GetObject().Parent(); o; o = o->Parent()) {
            above.push_back(o);
            if (o == &root.GetObject()) break;
        }
    NodeState state;
    // Ancestors were gathered nearest first, so they are applied backwards, from the root canvas
    // down, each going through Own and then Children as in WalkFrom.
    for (auto it = above.rbegin(); it != above.rend(); ++it) state = Children(**it, Own(**it, state), root);
    WalkFrom(layer.GetObject(), state, root, visit, true);
}

}  // namespace nest
