/*
 * Assembles the ad screens' interface from engine components. `Overlay` makes a screen's root,
 * `Place` adds a positioned child, and `Shape` and `Label` put one component on an object they are
 * given; `ChunkyButton` combines the last three. References are returned so that callers can
 * adjust the result or keep handles to it.
 */
#include "services/ads/ad_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"

namespace nest::ad_widgets {

namespace {
constexpr float kLipDepth = 12.0f;
constexpr float kOutline = 5.0f;
}  // namespace

Object& Overlay(Object& parent, const std::string& name, int sortOrder, const std::string& backdropName,
                glm::vec4 dim) {
    Object& root = parent.CreateChild(name);
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    root.AddComponent<CanvasScaler>();
    root.AddComponent<RectTransform>();
    Object& backdrop = root.CreateChild(backdropName);
    backdrop.AddComponent<RectTransform>().Stretch();
    backdrop.AddComponent<Image>().color = dim;
    return root;
}

Object& Place(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    Object& child = parent.CreateChild(name);
    auto& rect = child.AddComponent<RectTransform>();
    // Both anchors are the same point, so `sizeDelta` is the child's full size and does not depend
    // on the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta = size;
    rect.anchoredPosition = offset;
    return child;
}

RoundedRect& Shape(Object& object, glm::vec4 color, float radius, float border, glm::vec4 borderColor) {
    auto& shape = object.AddComponent<RoundedRect>();
    shape.color = color;
    shape.cornerRadius = radius;
    shape.borderWidth = border;
    shape.borderColor = borderColor;
    return shape;
}

Text& Label(Object& object, const std::string& text, float size, glm::vec4 color) {
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    // The text shrinks from `size` down to 30 at the least, so a label of 32 has only 2 units to
    // give.
    label.maxSize = size;
    label.minSize = 30.0f;
    label.autoSize = true;
    label.color = color;
    label.raycastTarget = false;
    // The comparison is exact: white with another alpha gets no outline.
    if (color == kWhite) {
        label.outlineColor = kCocoa;
        label.outlineWidth = kOutline;
    }
    return label;
}

Button& ChunkyButton(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                     glm::vec2 size, glm::vec4 face, glm::vec4 lip, const std::string& label,
                     float labelSize) {
    Object& root = Place(parent, name, anchor, offset, size);
    // Half the height as radius gives fully round ends. This lip shape stays a tap target on the
    // button's own object, while face and label let taps through.
    Shape(root, lip, size.y * 0.5f);

    Object& faceObject = root.CreateChild("Face");
    auto& faceRect = faceObject.AddComponent<RectTransform>();
    // The face ends 12 units above the root's bottom edge, which leaves the lip visible there. At
    // a height of 160 the face is 148 high with a radius of 74.
    faceRect.Stretch({0, kLipDepth, 0, 0});
    Shape(faceObject, face, (size.y - kLipDepth) * 0.5f).raycastTarget = false;

    Object& labelObject = faceObject.CreateChild("Label");
    labelObject.AddComponent<RectTransform>().Stretch({size.y * 0.25f, 6, size.y * 0.25f, 6});
    Label(labelObject, label, labelSize, kWhite);

    auto& button = root.AddComponent<Button>();
    // The label is a child of the face, so it moves along when the button moves its visual.
    button.visual = Handle<RectTransform>(&faceRect);
    return button;
}

}  // namespace nest::ad_widgets
