#pragma once

namespace nest {

class ChangeDecorButton;
class RectTransform;

/// Builds the round roller button under `parent`, centred in it (move it through its rectangle),
/// with its hint's finger and circle over it; its hold bar goes on `screen`, the screen's canvas,
/// over everything else there. The hint runs while that canvas is enabled.
ChangeDecorButton& BuildChangeDecorButton(RectTransform& parent, RectTransform& screen, bool isHome);

}  // namespace nest
