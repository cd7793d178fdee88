#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace nest {

/// Places a UI object inside its parent's rectangle, in canvas units with y up (Unity-like):
/// anchors are fractions of the parent rectangle, the anchored position is the pivot's offset from
/// the anchor point, and the size delta is what the rectangle adds to the anchors' span.
///
/// The object's local position follows the anchors (the canvas writes it each frame), so move a UI
/// object through `anchoredPosition`; its rotation and scale are the transform's own.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    /// Anchors at the centre with this size.
    void SetSize(glm::vec2 size);
    /// Stretches over the parent with these insets (left, bottom, right, top).
    void Stretch(glm::vec4 insets = {0, 0, 0, 0});
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// Gives the rectangle this size without moving its anchors.
    void Resize(glm::vec2 size);
    void ResizeAxis(int axis, float size);

    /// The rectangle in the parent's local units, relative to the parent's pivot (x0, y0, x1, y1).
    glm::vec4 LocalRect() const { return LocalRect(ParentRect()); }
    glm::vec2 Size() const { return Size(ParentRect()); }
    /// The rectangle in its own local units, relative to its own pivot (x0, y0, x1, y1).
    glm::vec4 PivotRect() const { return PivotRect(ParentRect()); }
    /// The same, given what `ParentRect` is: a pass down the tree has it at hand, where each call
    /// above would work it out again from the canvas down.
    glm::vec4 LocalRect(glm::vec4 parentRect) const;
    glm::vec2 Size(glm::vec4 parentRect) const;
    glm::vec4 PivotRect(glm::vec4 parentRect) const;
    /// Corners in canvas units (y up), after every parent's scale and rotation:
    /// bottom-left, top-left, top-right, bottom-right.
    void CanvasCorners(glm::vec2 out[4]) const;
    glm::vec2 CanvasCenter() const;
    /// The rectangle of the parent RectTransform (or of the canvas, for a canvas root).
    glm::vec4 ParentRect() const;
    /// Whether a point in canvas units lies inside, honouring rotation and scale.
    bool ContainsCanvasPoint(glm::vec2 point) const;
    /// Sets the object's local position from the anchors; the canvas does this each frame.
    void ApplyLayout() { ApplyLayout(ParentRect()); }
    void ApplyLayout(glm::vec4 parentRect);

    /// The local matrix with the position the anchors give (what the object's transform has after
    /// `ApplyLayout`).
    glm::mat4 LayoutMatrix() const;
    /// From this object's units to canvas units: the layout matrices from the root canvas down.
    glm::mat4 CanvasMatrix() const;
    /// The RectTransform of the parent object, if it has one.
    RectTransform* ParentRectTransform() const;
};

}  // namespace nest
