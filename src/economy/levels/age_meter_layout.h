#pragma once

namespace nest {

class AgeMeter;
class AgeMeterMini;
class RectTransform;

/// The home screen's meter under `parent`, centred (move it through its RectTransform); its button,
/// "AgeUpButton", opens the age-up view.
AgeMeter& BuildAgeMeter(RectTransform& parent, bool shouldAnimate);
/// The same meter without a button, for inside the age-up view.
AgeMeter& BuildAgeMeterDisplay(RectTransform& parent);
/// The board screen's small meter, a button named "AgeMeterMini", under `parent`, centred.
AgeMeterMini& BuildAgeMeterMini(RectTransform& parent);

}  // namespace nest
