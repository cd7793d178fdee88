#pragma once

#include "foundation/scenes/build_indices.h"

namespace nest {

class App;

/// Tells the engine how each of the game's scenes is built.
void RegisterScenes(App& app);

}  // namespace nest
