#include "engine/ui/canvas_drawing.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace nest {

void LayoutCanvases(App& app) {
    const glm::vec2 screen = app.ScreenSize();
    // A closed screen (its canvas disabled) is laid out when it opens: the pass before drawing
    // comes after every update of the frame.
    for (Canvas* canvas : Canvas::Awoken(app)) {
        if (!canvas->Enabled() || canvas->ParentCanvas() || !canvas->GetObject().ActiveInHierarchy())
            continue;
        auto* root = canvas->GetComponent<RectTransform>();
        if (!root) continue;
        canvas->FitScreen(screen);
        if (canvas->LayoutDirty() || LayoutRebuilder::Changed(*root)) {
            LayoutRebuilder::Rebuild(*root);
            canvas->SetLayoutDirty(false);
        }
        LayoutRebuilder::ApplyLayout(*root);
    }
}

void CollectCanvases(App& app, DrawList& list) {
    const glm::vec2 screen = app.ScreenSize();
    for (Canvas* layer : CanvasLayers::Layers(app)) {
        UiDrawContext ctx;
        ctx.list = &list;
        ctx.canvasScale = layer->Scale();
        ctx.screenSize = screen;
        CanvasLayers::Walk(*layer, [&](Object& object, const CanvasLayers::NodeState& state) {
            ctx.alpha = state.alpha;
            ctx.tint = state.tint;
            ctx.clip = state.clip;
            ctx.toCanvas = state.toCanvas;
            if (state.alpha <= 0.0f) return;
            // A graphic may add components or objects while drawing; walk the list as it was.
            std::vector<Graphic*> graphics;
            for (const auto& c : object.Components())
                if (auto* g = c->As<Graphic>(); g && g->Enabled() && !g->Destroyed()) graphics.push_back(g);
            for (Graphic* g : graphics) g->Draw(ctx);
        });
    }
}

}  // namespace nest
