#pragma once

#include "engine/core/event.h"
#include "foundation/framework/singleton.h"

namespace nest {

/// Arms the tutorial sequences from the save and plays one at a time.
// TODO(tutorials): the sequences, their saves and the input gating.
class TutorialController : public Singleton<TutorialController> {
public:
    using OnBoardOpenedDelgate = Event<>;

    /// Raised each time the home set opens.
    OnBoardOpenedDelgate OnBoardOpened;

    /// Every registered sequence drops its event subscriptions (before a scene change).
    void UnRegisterEvents() {}
};

}  // namespace nest
