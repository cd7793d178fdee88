#pragma once

#include "engine/core/event.h"
#include "foundation/framework/singleton.h"

namespace nest {

class GeneratorData;

/// Arms the tutorial sequences from the save and plays one at a time.
// TODO(tutorials): the sequences, their saves and the input gating.
class TutorialController : public Singleton<TutorialController> {
public:
    using OnBoardOpenedDelgate = Event<>;

    /// Raised each time the home set opens.
    OnBoardOpenedDelgate OnBoardOpened;
    /// A spawn table that generator taps produce from instead of their own while a tutorial
    /// scripts the spawns; null otherwise. Cleared when a sequence completes.
    // TODO(tutorials): the opening merge tutorial sets it.
    GeneratorData* NextForcedSpawnGeneratorData = nullptr;

    /// Every registered sequence drops its event subscriptions (before a scene change).
    void UnRegisterEvents() {}
};

}  // namespace nest
