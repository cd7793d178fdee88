#pragma once

namespace nest {

class DaydreamSet;
class ObjectPooler;
class Scene;

/// Builds the daydream set, closed, with its camera, the board in its frame and the three piece
/// holders, on a layer of its own that only its camera draws.
DaydreamSet& BuildDaydreamSet(Scene& scene);
/// The bursts of a piece appearing, a piece landing and a puzzle finished.
void AddDaydreamEffectPools(ObjectPooler& pool);

}  // namespace nest
