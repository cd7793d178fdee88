/*
 * Keeps an anchor pair in shared state, the server's time and the real seconds since start when it
 * arrived, and derives the current time by adding the real time elapsed since. The constructor of
 * that state sets a provisional anchor from the device's UTC clock, and `SyncTimeAsync` replaces
 * it once a reply parses. The daily countdown is built on `Now`, so it follows whichever anchor or
 * debug switch is in force.
 */
#include "online/clock/network_time.h"

#include "engine/core/scene.h"
#include "engine/data/log.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "online/server/nakama_controller.h"

namespace nest {

namespace {
constexpr int kSecondsPerHour = 3600;

/// An ISO text with an explicit offset after its clock (`2027-03-01T12:00:00+02:00`).
bool HasOffset(std::string_view text) {
    // The search starts at index 10, past the dashes of the date at 4 and 7, so a sign found there
    // can only belong to an offset.
    const bool iso = text.size() > 10 && text[4] == '-';
    return iso && text.find_first_of("+-", 10) != std::string_view::npos;
}
}  // namespace

NetworkTime::State::State() : syncedResult(App::Current().GetClock().UtcNow()) {}

NetworkTime& NetworkTime::Instance() {
    if (NetworkTime* instance = S().instance.Get()) return *instance;
    Scenes& scenes = App::Current().GetScenes();
    if (NetworkTime* found = scenes.FindObjectOfType<NetworkTime>()) {
        S().instance = Handle<NetworkTime>(found);
        return *found;
    }
    NetworkTime& created = scenes.Persistent().CreateObject("NetworkTime").AddComponent<NetworkTime>();
    S().instance = Handle<NetworkTime>(&created);
    return created;
}

void NetworkTime::Awake() {
    State& state = S();
    // A second instance destroys its own object and leaves the registered one in place.
    if (state.instance && state.instance.Get() != this) {
        Destroy(GetObject());
        return;
    }
    state.instance = Handle<NetworkTime>(this);
    Scenes& scenes = GetApp().GetScenes();
    if (!GetObject().Parent() && &GetScene() != &scenes.Persistent()) scenes.KeepAcrossLoads(GetObject());
    UseLocalTime = GetApp().GetPreferences().HasKey(kUseLocalTimePref);
}

Routine<> NetworkTime::SyncTimeAsync() {
    ResultsProcessed() = -1;
    const std::string text = co_await NakamaController::Instance().GetServerTime();
    if (const std::optional<DateTime> time = ParseServerTime(text)) {
        State& state = S();
        state.syncedResult = *time;
        // Read after the reply has arrived, so the server's time is paired with the moment of
        // receipt. Text that cannot be parsed leaves the earlier anchor untouched.
        state.syncedRTSS = static_cast<float>(GetApp().GetClock().RealTimeSinceStart());
        LogInfo("Nakama: Nakama Server Time: {}", Now().ToString());
        ResultsProcessed() = 1;
    } else {
        LogError("Error parsing time: {}", text);
        ResultsProcessed() = 0;
    }
}

DateTime NetworkTime::Now() {
    App& app = App::Current();
    const State& state = S();
    if (state.instance && state.instance->UseLocalTime) return app.GetClock().LocalNow();
    // Single precision, as earlier builds kept it; the rounding stays within milliseconds in a day.
    const float sinceStart = static_cast<float>(app.GetClock().RealTimeSinceStart());
    // Synchronised at 12:00:00 with 20 s on the real clock, a call at 50 s gives 50000 - 20000 =
    // 30000 ms, hence 12:00:30.
    const float elapsedMs = sinceStart * 1000.0f - state.syncedRTSS * 1000.0f;
    return state.syncedResult.AddSeconds(static_cast<double>(elapsedMs) / 1000.0);
}

int NetworkTime::GetSecondsToDailyReset() {
    DateTime day = Now().AddDays(1);
    // At 09:00 tomorrow's hour is 9, so today is taken and 3600 s remain; at 15:00 tomorrow stays
    // and 68400 s remain.
    if (day.Hour() < kDailyResetHour) day = Now();
    const DateTime reset = day.Date().AddSeconds(kDailyResetHour * kSecondsPerHour);
    const std::int64_t seconds = SecondsBetween(Now(), reset);
    return seconds < kMinSecondsToReset ? kSecondsPerDay : static_cast<int>(seconds);
}

std::optional<DateTime> NetworkTime::ParseServerTime(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    // For blank text the search returns npos, which `min` cuts to the length; below, npos + 1
    // wraps to 0, so an empty text reaches the parser.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kSpace)));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    std::optional<DateTime> time = DateTime::Parse(text);
    if (time && HasOffset(text)) {
        const Clock& clock = App::Current().GetClock();
        *time = time->AddSeconds(SecondsBetweenExact(clock.UtcNow(), clock.LocalNow()));
    }
    return time;
}

}  // namespace nest
