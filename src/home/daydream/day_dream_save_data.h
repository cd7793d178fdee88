#pragma once

#include <vector>

#include "engine/data/record.h"
#include "foundation/persistence/persistent_data_store.h"
#include "home/daydream/puzzle_save_data.h"

namespace nest {

/// The daydream save, kept in the per-type store and carried with the cloud game.
// TODO(home): the daydream controller, which holds this record and plays the puzzles.
struct DayDreamSaveData : Varnel::PersistentData<DayDreamSaveData> {
    bool Unlocked = false;
    /// At most one per puzzle, in order of creation.
    std::vector<PuzzleSaveData> Progress;

    NEST_RECORD(Unlocked, Progress)
};

}  // namespace nest
