#pragma once

#include <vector>

#include "engine/audio/effect_recipe.h"

namespace nest {

/// Renders an effect at `kSampleRate`: it starts and ends on silence, and the same recipe always
/// gives the same samples.
std::vector<float> SynthesizeEffect(const EffectRecipe& recipe);

}  // namespace nest
