#pragma once

namespace nest {

class Scene;

/// How the piggy bank's screen looks in the cycle.
enum class PiggyPage { Filling, Openable, Bought, Bonus, LastChance, Home };

/// The whole game at the age the bank opens, with the bank's screen (or its message, or the home screen
/// with the bank's button) shown as `page` says.
void BuildPiggyPage(Scene& scene, PiggyPage page);

}  // namespace nest
