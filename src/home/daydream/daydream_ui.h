#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

namespace nest {

/// One puzzle's entry in the album's Daydream tab.
// TODO(home): progress, the collect button and its countdown, the visit.
class DaydreamUI : public Component {
public:
    /// The entry's visit button, where tutorials point.
    RectTransform* GetVisitButtonPosition() const { return VisitButton.Get(); }

    Handle<RectTransform> VisitButton;
};

}  // namespace nest
