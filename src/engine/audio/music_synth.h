#pragma once

#include <vector>

#include "engine/audio/music_recipe.h"

namespace nest {

/// Renders one pass of a loop at `kSampleRate`. Notes and echoes that ring past the end are folded
/// back onto the start, so the last sample flows into the first when the buffer repeats.
std::vector<float> SynthesizeMusic(const MusicRecipe& recipe);

}  // namespace nest
