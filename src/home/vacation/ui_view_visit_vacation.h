#pragma once

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "foundation/framework/ui_view.h"

namespace nest {

/// The overlay while the vacation home is visited.
// TODO(home): the tags, the quest panel and the close button.
class UIViewVisitVacation : public UIView<UIViewVisitVacation> {
public:
    /// A button of the visit screen that the vacation lesson waits for.
    Handle<Button> _bg3Button;
};

}  // namespace nest
