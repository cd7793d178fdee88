#pragma once

namespace nest {

class ObjectPooler;

/// Adds the pools of the generators, chests and feed requests to the effects pool, before it wakes:
/// the feed-request bubble ("GenItemRefill") and the effects "GeneratorSpark" and "Cloud".
void AddBoardKindPools(ObjectPooler& pool);

}  // namespace nest
