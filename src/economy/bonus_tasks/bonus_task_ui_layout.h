#pragma once

namespace nest {

class BonusTaskUI;
class RectTransform;

/// Builds the bonus request card in the row of task cards: its title, one request slot, what it
/// pays (coins or a piece) and the complete button. It starts hidden.
BonusTaskUI& BuildBonusTaskUI(RectTransform& row);

}  // namespace nest
