/*
 * Derives rectangles from anchors, pivot, anchoredPosition and sizeDelta, measured against the
 * parent's rectangle. LocalRect gives the result in the parent's space and PivotRect gives the
 * same size around the object's own pivot, which is in turn the space its children are laid out
 * in. The matrix methods chain these spaces up to the canvas for corners and hit tests, while
 * ApplyLayout writes the position into the transform.
 */
#include "engine/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace nest {

void RectTransform::SetSize(glm::vec2 size) {
    // With both anchors on one point the parent's size drops out, so sizeDelta is the size itself.
    // Resize, by contrast, keeps the anchors.
    anchorMin = anchorMax = {0.5f, 0.5f};
    sizeDelta = size;
}

void RectTransform::Stretch(glm::vec4 insets) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    const glm::vec2 low{insets.x, insets.y};
    const glm::vec2 high{insets.z, insets.w};
    sizeDelta = -(low + high);
    // Offsets the pivot so each edge lands on its inset. In a parent 200 wide with left 10, right
    // 30 and pivot 0.5, sizeDelta is -40 and the offset -10, giving 10 to 170.
    anchoredPosition = low * (1.0f - pivot) - high * pivot;
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Resize(glm::vec2 size) {
    ResizeAxis(0, size.x);
    ResizeAxis(1, size.y);
}

void RectTransform::ResizeAxis(int axis, float size) {
    const glm::vec4 parent = ParentRect();
    const float parentSize = axis == 0 ? parent.z - parent.x : parent.w - parent.y;
    // Takes off the part the anchors already span: a size of 150 with anchors 0 and 1 in a parent
    // of 200 stores -50.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
}

glm::vec4 RectTransform::ParentRect() const {
    if (const RectTransform* parent = ParentRectTransform()) return parent->PivotRect();
    if (const Canvas* canvas = GetComponent<Canvas>()) return {0, 0, canvas->Size().x, canvas->Size().y};
    // With neither a parent rectangle nor a canvas the anchors span nothing, so sizeDelta alone
    // gives the size.
    return {0, 0, 0, 0};
}

glm::vec4 RectTransform::LocalRect(glm::vec4 parent) const {
    const glm::vec2 parentMin{parent.x, parent.y};
    const glm::vec2 parentSize{parent.z - parent.x, parent.w - parent.y};
    const glm::vec2 low = parentMin + anchorMin * parentSize;
    const glm::vec2 high = parentMin + anchorMax * parentSize;
    const glm::vec2 size = high - low + sizeDelta;
    // The pivot is placed first and the rectangle built around it, so a change of sizeDelta leaves
    // the pivot where it is.
    const glm::vec2 pivotAt = low + (high - low) * pivot + anchoredPosition;
    const glm::vec2 min = pivotAt - size * pivot;
    return {min.x, min.y, min.x + size.x, min.y + size.y};
}

glm::vec2 RectTransform::Size(glm::vec4 parent) const {
    return (anchorMax - anchorMin) * glm::vec2(parent.z - parent.x, parent.w - parent.y) + sizeDelta;
}

glm::vec4 RectTransform::PivotRect(glm::vec4 parentRect) const {
    const glm::vec2 size = Size(parentRect);
    return {-pivot.x * size.x, -pivot.y * size.y, (1.0f - pivot.x) * size.x, (1.0f - pivot.y) * size.y};
}

void RectTransform::CanvasCorners(glm::vec2 out[4]) const {
    const glm::mat4 m = CanvasMatrix();
    const glm::vec4 r = PivotRect();
    // Goes round the rectangle from the lower left, by way of the upper left; CanvasCenter needs
    // entries 0 and 2 to be opposite corners.
    const glm::vec2 local[4] = {{r.x, r.y}, {r.x, r.w}, {r.z, r.w}, {r.z, r.y}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
}

glm::vec2 RectTransform::CanvasCenter() const {
    glm::vec2 corners[4];
    CanvasCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 point) const {
    const glm::mat4 m = CanvasMatrix();
    // A flat (zero) scale has no inverse and nothing to hit.
    const glm::mat2 linear{glm::vec2(m[0]), glm::vec2(m[1])};
    if (std::abs(glm::determinant(linear)) < 1e-12f) return false;
    // Moves the point into the rectangle's own space instead of testing canvas corners, so rotated
    // and scaled rectangles are matched exactly.
    const glm::vec2 local = glm::inverse(linear) * (point - glm::vec2(m[3]));
    const glm::vec4 r = PivotRect();
    return local.x >= r.x && local.x <= r.z && local.y >= r.y && local.y <= r.w;
}

void RectTransform::ApplyLayout(glm::vec4 parentRect) {
    const glm::vec4 rect = LocalRect(parentRect);
    // Only x and y are written; depth, rotation and scale stay as set on the transform.
    Transform& t = GetTransform();
    t.localPosition.x = rect.x + pivot.x * (rect.z - rect.x);
    t.localPosition.y = rect.y + pivot.y * (rect.w - rect.y);
}

glm::mat4 RectTransform::LayoutMatrix() const {
    const glm::vec4 rect = LocalRect();
    const Transform& t = GetTransform();
    // x and y come from the anchored rectangle, not from localPosition, which may still hold the
    // result of an earlier layout.
    const glm::vec3 position{rect.x + pivot.x * (rect.z - rect.x), rect.y + pivot.y * (rect.w - rect.y),
                             t.localPosition.z};
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m *= glm::mat4_cast(t.localRotation);
    return glm::scale(m, t.localScale);
}

glm::mat4 RectTransform::CanvasMatrix() const {
    glm::mat4 m = LayoutMatrix();
    // Each parent multiplies from the left, so a point passes through the innermost matrix first.
    for (const RectTransform* r = ParentRectTransform(); r; r = r->ParentRectTransform())
        m = r->LayoutMatrix() * m;
    return m;
}

// Looks at the direct parent only; a plain object in between ends the chain.
RectTransform* RectTransform::ParentRectTransform() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

}  // namespace nest
