/*
 * Makes a child object carrying a canvas, a scaler and a rectangle; the canvas gets its order and
 * enabled state before the other two components are added.
 */
#include "foundation/scenes/screen_canvas.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace nest {

RectTransform& AddScreenCanvas(Object& parent, std::string name, int sortOrder, bool enabled) {
    Object& object = parent.CreateChild(std::move(name));
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.SetEnabled(enabled);
    object.AddComponent<CanvasScaler>();
    return object.AddComponent<RectTransform>();
}

}  // namespace nest
