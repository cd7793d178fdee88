#pragma once

#include "foundation/framework/ui_view.h"

namespace nest {

/// The album's Vacation tab, with its visit entry.
// TODO(home): the entry and its progress bar.
class UIViewVacation : public UIView<UIViewVacation> {};

}  // namespace nest
