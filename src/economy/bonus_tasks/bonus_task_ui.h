#pragma once

#include "engine/core/component.h"

namespace nest {

/// The bonus task card in the row beside the board.
// TODO(economy): the bonus request, its tracking and its end-game rewards.
class BonusTaskUI : public Component {
public:
    /// Keeps the card in step with its tracking.
    void Refresh() {}
};

}  // namespace nest
