#pragma once

#include <string>
#include <vector>

#include "board/merge/generator_spawn_data.h"
#include "engine/data/record.h"
#include "foundation/dialogs/dialog_data.h"

namespace nest {

/// One registered tutorial sequence (design data): its object's name, which is its save id, the
/// class that plays it, its place in the opening flow, what must be complete before it, and what
/// its class uses of the rest.
struct TutorialSequenceRecord {
    std::string Name;
    std::string Class;
    int SequentialStep = 0;
    /// Names of earlier or later sequences of the registry.
    std::vector<std::string> Prerequisites;
    DialogData Dialog;
    /// A closing conversation, for the classes that have one.
    DialogData DialogEnd;
    /// Spawn tables forced on the generator taps a class scripts, one entry each.
    std::vector<GeneratorSpawnData> ForcedSpawns;

    NEST_RECORD(Name, Class, SequentialStep, Prerequisites, Dialog, DialogEnd, ForcedSpawns)
};

/// The main scene's registry, in the order of loading, arming and saving.
struct TutorialSequenceList {
    static constexpr const char* kMainPath = "tutorials/sequences.json";

    std::vector<TutorialSequenceRecord> Sequences;

    NEST_RECORD(Sequences)
};

}  // namespace nest
