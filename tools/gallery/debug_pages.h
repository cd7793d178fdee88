#pragma once

namespace nest {

class Scene;

/// The main scene with the testers' screen open: asking for the password with a few characters
/// typed, or unlocked.
void BuildDebugPasswordPage(Scene& scene);
void BuildDebugUnlockedPage(Scene& scene);

}  // namespace nest
