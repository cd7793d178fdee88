/*
 * Registers each canvas with its App on waking and answers questions of size, scale and order by
 * walking up the canvas tree. FitScreen stores the measurements on the root, and nested canvases
 * read them there through RootCanvas, so their own copies go unread.
 */
#include "engine/ui/canvas.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace nest {

namespace {
struct AwokenCanvases {
    std::vector<Canvas*> list;
};
}  // namespace

std::vector<Canvas*> Canvas::Awoken(App& app) {
    return app.Static<AwokenCanvases>().list;
}

void Canvas::OnDestroy() {
    std::erase(GetApp().Static<AwokenCanvases>().list, this);
}

void Canvas::Awake() {
    GetApp().Static<AwokenCanvases>().list.push_back(this);
    auto* rect = GetComponent<RectTransform>();
    if (!rect) rect = &GetObject().AddComponent<RectTransform>();
    if (ParentCanvas()) return;
    rect->Stretch();
    // Fitted at once, so that whatever wakes or starts after it sees the canvas's real size.
    FitScreen(glm::vec2(GetApp().ScreenSize()));
}

Canvas* Canvas::ParentCanvas() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return *canvas;
}

const Canvas& Canvas::RootCanvas() const {
    return const_cast<Canvas*>(this)->RootCanvas();
}

bool Canvas::Visible() const {
    for (const Canvas* c = this; c; c = c->ParentCanvas())
        if (!c->IsActiveAndEnabled()) return false;
    return true;
}

int Canvas::EffectiveSortOrder() const {
    // Stops at the root at the latest, where OwnLayer is true, so `c` never becomes null.
    const Canvas* c = this;
    while (!c->OwnLayer()) c = c->ParentCanvas();
    return c->sortOrder;
}

float Canvas::Scale() const {
    return RootCanvas().scale_;
}

glm::vec2 Canvas::Size() const {
    return RootCanvas().size_;
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPixels) const {
    const Canvas& root = RootCanvas();
    // Flips y between top-down pixels and bottom-up units: on a screen 1080 high at scale 2, pixel
    // (200, 80) is unit (100, 500).
    return glm::vec2(screenPixels.x, root.screen_.y - screenPixels.y) / root.scale_;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    const Canvas& root = RootCanvas();
    return {canvasPoint.x * root.scale_, root.screen_.y - canvasPoint.y * root.scale_};
}

bool Canvas::FitScreen(glm::vec2 screenPixels) {
    const auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ScaleFor(screenPixels) : 1.0f;
    // Written as a negation so that NaN, like zero and negatives, falls back to 1.
    if (!(scale > 0.0f)) scale = 1.0f;
    const glm::vec2 size = screenPixels / scale;
    // Compared before the fields are overwritten; doubling both screen and scale keeps the size
    // but still counts as a change.
    const bool changed = size != size_ || screenPixels != screen_;
    scale_ = scale;
    size_ = size;
    screen_ = screenPixels;
    if (changed) layoutDirty_ = true;
    return changed;
}

}  // namespace nest
