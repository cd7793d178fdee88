#pragma once

namespace nest {

class ObjectPooler;

/// Adds the board's own bursts to the effects pool, before it wakes: "MergeParticle" (a merge),
/// "SpawnGlow" (a new piece lands), "TopMergeLevel" (a chain's last level is reached) and
/// "UnlockPoof" (a locked piece beside a merge turns into a web).
void AddBoardEffectPools(ObjectPooler& pool);

}  // namespace nest
