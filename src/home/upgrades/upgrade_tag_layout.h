#pragma once

namespace nest {

class Object;
class ObjectPooler;

/// Adds the "UpgradeTag" ring to the UI pool, before it wakes; the copies live under `container`
/// (the home screen's layer of upgrade tags).
void AddUpgradeTagPool(ObjectPooler& uiPool, Object& container);

}  // namespace nest
