#pragma once

#include "engine/core/app.h"
#include "engine/core/event.h"

namespace nest {

/// The consent flow for personalised ads and analytics.
// TODO(online): the consent dialog and the stored choice.
class VarnelGDPR {
public:
    /// Whether the player's region asks for consent, as the ad mediation reports it.
    enum class UserStatus { Applies = 1, DoesNotApply = 2, Unknown = 3 };

    /// Runs the consent flow for `status`.
    static void Initialize(UserStatus status) { static_cast<void>(status); }
    /// Raised when the consent screen opens over the game.
    static Event<>& OnScreenOpened() { return App::Current().Static<State>().onScreenOpened; }

private:
    struct State {
        Event<> onScreenOpened;
    };
};

}  // namespace nest
