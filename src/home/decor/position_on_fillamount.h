#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Image;
class RectTransform;

/// Keeps a marker on the fill level of a vertically filled bar: its anchors' height follows the
/// bar's fill amount, so the marker rides up the bar as it fills.
class PositionOnFillamount : public Component {
public:
    Handle<Image> bar;
    /// Its own rectangle, taken before its first frame.
    Handle<RectTransform> rect;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace nest
