#pragma once

#include <string>

#include "engine/core/app.h"
#include "engine/core/event.h"

namespace nest {

/// The one way to read, spend and grant stars and gems. It holds no balance: gems live in the main
/// save, so granting them works in any scene.
// TODO(economy): stars and their routing between the saves, spending, prices and the debug setters.
class CurrencyManager {
public:
    using CurrencyChangedDelegate = Event<int /*amount*/, int /*newTotal*/>;
    using GemsChangedDelegate = Event<int /*amount*/, int /*newTotal*/>;

    static CurrencyChangedDelegate& OnCurrencyChanged() { return S().onCurrencyChanged; }
    static GemsChangedDelegate& OnGemsChanged() { return S().onGemsChanged; }

    /// The stars of the board in play: the event board's while it is played, else the main save's.
    static int Currency();
    static int Gems();
    /// Adds gems to the main save, raises `OnGemsChanged` and writes the save with a cloud copy (at
    /// once for more than one gem), then reports the grant.
    static void GiveGems(int amount, const std::string& source, const std::string& detail);
    /// Clears both events (before a scene change).
    static void ResetDelegates();

private:
    struct State {
        CurrencyChangedDelegate onCurrencyChanged;
        GemsChangedDelegate onGemsChanged;
    };
    static State& S() { return App::Current().Static<State>(); }
};

}  // namespace nest
