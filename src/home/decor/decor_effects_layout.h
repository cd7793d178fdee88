#pragma once

namespace nest {

class ObjectPooler;

/// Adds the home's style burst to the effects pool, before it wakes: "ItemSparkle", the twinkle
/// over a renovated thing when the player confirms its look.
void AddDecorEffectPools(ObjectPooler& pool);

}  // namespace nest
