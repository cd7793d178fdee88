#pragma once

namespace nest {

class App;

/// The engine scenes by build index.
inline constexpr int kLogoScene = 0;
inline constexpr int kLoadingScene = 1;
inline constexpr int kMainScene = 2;
inline constexpr int kEventBoardScene = 3;

/// Tells the engine how each of the game's scenes is built.
void RegisterScenes(App& app);

}  // namespace nest
