/*
 * Gives graphics their shared plumbing: turning a local rectangle into a clipped screen quad,
 * finding the RectTransform, and the default hit test. Awake calls Rect so that the transform
 * exists from the start, and later calls find that same component.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace nest {

void UiDrawContext::AddQuad(glm::vec4 localRect, std::shared_ptr<Texture> texture, glm::vec4 uv,
                            QuadStyle style) const {
    if (localRect.z <= localRect.x || localRect.w <= localRect.y) return;
    DrawQuad quad;
    // The higher y comes first, because local y runs up while v runs down: corner 0 is the
    // rectangle's top left.
    quad.corners[0] = LocalToScreen({localRect.x, localRect.w});
    quad.corners[1] = LocalToScreen({localRect.z, localRect.w});
    quad.corners[2] = LocalToScreen({localRect.z, localRect.y});
    quad.corners[3] = LocalToScreen({localRect.x, localRect.y});
    quad.uv = uv;
    quad.texture = std::move(texture);
    // Intersects the two clips, so a style can narrow the context's clip but never widen it.
    style.clip = {std::max(style.clip.x, clip.x), std::max(style.clip.y, clip.y),
                  std::min(style.clip.z, clip.z), std::min(style.clip.w, clip.w)};
    quad.style = style;
    list->Add(std::move(quad));
}

RectTransform& Graphic::Rect() const {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return GetObject().AddComponent<RectTransform>();
}

bool Graphic::Hit(glm::vec2 canvasPoint) const {
    return Rect().ContainsCanvasPoint(canvasPoint);
}

void Graphic::MarkLayoutDirty() const {
    LayoutRebuilder::MarkLayoutDirty(*this);
}

void Graphic::Awake() {
    Rect();
}

}  // namespace nest
