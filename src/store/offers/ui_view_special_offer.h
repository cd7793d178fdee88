#pragma once

#include "foundation/framework/ui_view.h"

namespace nest {

/// The pop-up that shows one timed special offer: its bundle, countdown and buy button.
// TODO(store): the screen itself; until it is built it is never in the scene and never reads open.
class UIViewSpecialOffer : public UIView<UIViewSpecialOffer> {};

}  // namespace nest
