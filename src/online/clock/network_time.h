#pragma once

#include <optional>
#include <string_view>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/time/date_time.h"

namespace nest {

/// The game's one clock: the game server's time taken at start-up plus the real time the app has
/// run since (time in the background counts). Every timer, countdown, offer window, event period
/// and the daily reset at 10:00 read `Now`, not the device clock.
class NetworkTime : public Component {
public:
    /// Present at start-up: `Now` follows the device's local clock (a debug switch).
    static constexpr const char* kUseLocalTimePref = "DEBUG_USE_LOCAL_TIME";
    static constexpr int kDailyResetHour = 10;
    static constexpr int kSecondsPerDay = 86400;
    /// Fewer seconds than this before the reset count as a whole day, so a countdown never shows 0.
    static constexpr int kMinSecondsToReset = 2;

    /// The one instance, made on first use on an object that survives scene loads.
    static NetworkTime& Instance();

    /// Set at creation when the preference `kUseLocalTimePref` exists.
    bool UseLocalTime = false;

    /// Asks the server for its time and anchors the clock to it. A reply that cannot be read is
    /// logged and marks the clock as failed; a failed request fails the routine.
    Routine<> SyncTimeAsync();

    /// The synchronised time; before any synchronisation, the device's UTC time when the clock was
    /// first used plus the real time since start-up.
    static DateTime Now();
    /// Whole seconds to the next 10:00 of `Now` (today's before 10:00, else tomorrow's); a result
    /// below 2 gives a whole day.
    static int GetSecondsToDailyReset();

    /// -1 not synchronised yet or synchronising, 0 failed (here or at login), 1 synchronised.
    static int& ResultsProcessed() { return S().resultsProcessed; }
    /// The server's time at the last synchronisation.
    static DateTime SyncedResult() { return S().syncedResult; }
    /// Real seconds since start-up at the last synchronisation.
    static float SyncedRTSS() { return S().syncedRTSS; }

    /// Reads a server time text as the clock keeps it: a trailing Z stays UTC, an explicit offset
    /// becomes the device's local time, a text without a zone is taken as it stands.
    static std::optional<DateTime> ParseServerTime(std::string_view text);

protected:
    void Awake() override;

private:
    struct State {
        State();
        Handle<NetworkTime> instance;
        DateTime syncedResult;
        float syncedRTSS = 0;
        int resultsProcessed = -1;
    };
    static State& S() { return App::Current().Static<State>(); }
};

}  // namespace nest
