#pragma once

namespace nest {

class ObjectPooler;

/// Adds the "UpgradeCloud" ring to the scene's effects pool, before it wakes: the soft puff of
/// smoke in the room where a bought upgrade appears.
void AddUpgradeCloudPool(ObjectPooler& pool);

}  // namespace nest
