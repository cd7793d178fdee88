#pragma once

namespace nest {

class PremiumOptionUI;
class RectTransform;

/// Builds the style panel under `parent` (a screen's canvas), closed: a transparent cover over the
/// whole screen that takes every tap, and on it, at the foot of the screen so that the room stays in
/// view above, the three option cards and the confirm button.
PremiumOptionUI& BuildPremiumOptionUI(RectTransform& parent);

}  // namespace nest
