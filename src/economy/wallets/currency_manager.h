#pragma once

#include <string>

#include "economy/wallets/cost.h"
#include "engine/core/app.h"
#include "engine/core/event.h"

namespace nest {

/// The one way to read, spend and grant stars and gems. It holds no balance: stars live in the save
/// of the place in play (the seasonal room, the event board or the main board), gems always in the
/// main save, so granting and spending gems works in any scene.
class CurrencyManager {
public:
    using CurrencyChangedDelegate = Event<int /*amount*/, int /*newTotal*/>;
    using GemsChangedDelegate = Event<int /*amount*/, int /*newTotal*/>;

    /// Raised with the size of the change (positive for spends and grants alike) and the balance
    /// after it, before the save is written.
    static CurrencyChangedDelegate& OnCurrencyChanged() { return S().onCurrencyChanged; }
    static GemsChangedDelegate& OnGemsChanged() { return S().onGemsChanged; }

    /// The stars of the place in play: the seasonal room's while it is shown off the board screen,
    /// else the event board's while it is played, else the main save's.
    static int Currency();
    /// Stores the balance where stars of the place in play live; no event, no save.
    static void SetCurrency(int value);
    /// Gems, always in the main save.
    static int Gems();
    /// No event, no save.
    static void SetGems(int value);

    static bool CanAfford(const Cost& cost);
    /// Spends a price without checking the balance (callers test `CanAfford` first), raises the
    /// events, reports the spend and writes the saves: the stars' save, and the main save whenever
    /// gems were spent (it holds them, also on the event board).
    static void Use(const Cost& cost, const std::string& source, const std::string& detail);
    static void GiveCurrency(int amount, const std::string& source, const std::string& detail);
    /// Adds gems to the main save, raises `OnGemsChanged` and writes the save with a cloud copy (at
    /// once for more than one gem), then reports the grant.
    static void GiveGems(int amount, const std::string& source, const std::string& detail);
    /// Debug tools and resets: sets a balance outright (clamped to 0 and above), raises the event with
    /// the size of the change and writes without a cloud copy. Not reported.
    static void DebugSetCurrency(int amt);
    static void DebugSetGems(int amt);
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
