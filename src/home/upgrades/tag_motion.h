#pragma once

namespace nest {

class Object;
class TweenRef;

/// Pops a floating tag in from nothing, with a small overshoot, once it stands where it belongs.
void PopTagIn(Object& tag);

/// Shows on a tag's mark whether the player can pay: full and pulsing while `affordable`, faded back
/// and still otherwise. `pulse` is the running pulse, kept by the tag so that a second call leaves it
/// running.
void ShowTagAffordable(Object& notify, TweenRef& pulse, bool affordable);

}  // namespace nest
