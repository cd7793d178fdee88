#pragma once

#include <vector>

#include "engine/data/record.h"
#include "foundation/persistence/persistent_data_store.h"
#include "home/daydream/puzzle_save_data.h"

namespace nest {

/// The daydream save, kept in the per-type store and carried with the cloud game.
struct DayDreamSaveData : Varnel::PersistentData<DayDreamSaveData> {
    bool Unlocked = false;
    /// At most one per puzzle, in order of creation.
    std::vector<PuzzleSaveData> Progress;

    /// The first record of puzzle `id`; null when there is none (nothing is made).
    PuzzleSaveData* GetProgress(int id) {
        for (PuzzleSaveData& progress : Progress)
            if (progress.Id == id) return &progress;
        return nullptr;
    }

    NEST_RECORD(Unlocked, Progress)
};

}  // namespace nest
