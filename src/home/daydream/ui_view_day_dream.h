#pragma once

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/framework/ui_view.h"

namespace nest {

/// The album's Daydream tab: one entry per puzzle.
// TODO(home): the entries, their refresh and the info button.
class UIViewDayDream : public UIView<UIViewDayDream> {
public:
    /// Holds the entries (`DaydreamUI`), child n for puzzle n.
    Handle<RectTransform> UIContainer;
};

}  // namespace nest
