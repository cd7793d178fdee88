#pragma once

#include <string>

#include "engine/data/record.h"

namespace nest {

/// Whether one tutorial sequence is complete. Shared by identity (`std::shared_ptr`) between the main
/// save's list and the sequence that updates it.
struct TutorialSequenceSaveData {
    std::string TutorialSequenceId;
    bool IsComplete = false;

    NEST_RECORD(TutorialSequenceId, IsComplete)
};

}  // namespace nest
