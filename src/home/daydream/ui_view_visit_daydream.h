#pragma once

#include "foundation/framework/ui_view.h"

namespace nest {

/// The overlay while a puzzle is visited in the daydream set.
// TODO(home): the close button that returns to the album.
class UIViewVisitDaydream : public UIView<UIViewVisitDaydream> {
public:
    void ToggleCloseButton(bool /*toggle*/) {}
};

}  // namespace nest
