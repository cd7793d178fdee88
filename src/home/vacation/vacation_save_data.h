#pragma once

#include "engine/data/record.h"
#include "foundation/persistence/persistent_data_store.h"

namespace nest {

/// Whether the vacation home has been unlocked, in the per-type store.
struct VacationSaveData : Varnel::PersistentData<VacationSaveData> {
    bool unlocked = false;

    NEST_RECORD(unlocked)
};

}  // namespace nest
