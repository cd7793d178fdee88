#pragma once

namespace nest {

class Object;
class ObjectPooler;

/// Adds the "VacationUpgradeTag" ring to the UI pool, before it wakes; the copies live under
/// `container` (the visit screen's layer of tags).
void AddVacationUpgradeTagPool(ObjectPooler& uiPool, Object& container);

}  // namespace nest
