#pragma once

#include <vector>

#include "engine/audio/music_recipe.h"

namespace nest {

/// One note of an instrument at full volume, from its first sample to the end of its ring, which
/// may outlast `heldSeconds` (a bell keeps ringing). It starts and ends on silence.
std::vector<float> SynthesizeNote(Instrument instrument, float frequency, float heldSeconds);

}  // namespace nest
