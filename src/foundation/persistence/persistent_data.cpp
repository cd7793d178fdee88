/*
 * Holds the main save and the lifetime counters in one `State` and moves them between memory, the
 * save file, the preferences and the cloud. `Load` comes first: it fills the record through
 * `LoadJson`, or starts one and writes it, then reads the counters. Other code changes the record
 * through `Data()`, and `Save` turns it whole into text, writes the file, saves the preferences
 * and, on request, sends the same text to the cloud. `ResetProgress` clears the stores and the
 * memory together, then goes through the same `Save`.
 */
#include "foundation/persistence/persistent_data.h"

#include <stdexcept>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/data_folder.h"
#include "engine/data/log.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "foundation/persistence/database.h"
#include "foundation/persistence/save_file.h"
#include "foundation/scenes/build_indices.h"
#include "foundation/scenes/scene_controller.h"
#include "online/analytics/analytics.h"
#include "online/cloud/cloud_progress_data.h"
#include "online/cloud/cloud_storage_controller.h"

namespace nest {

namespace {

Preferences& Prefs() {
    return App::Current().GetPreferences();
}

std::string LocalNowText() {
    return App::Current().GetClock().LocalNow().ToString();
}

}  // namespace

PersistentData::State& PersistentData::S() {
    return App::Current().Static<State>();
}

// The main save.

void PersistentData::Load() {
    State& state = S();
    if (state.playerData) return;
    PlayerData loaded;
    if (LoadJson(kFileName, loaded)) {
        state.playerData = std::move(loaded);
    } else {
        // `Save` refuses to run without a record, so the new one is put in place first.
        state.playerData.emplace();
        Save(false, false);
    }
    LoadCumulitiveValues();
}

bool PersistentData::IsLoaded() {
    return S().playerData.has_value();
}

PlayerData& PersistentData::Data() {
    State& state = S();
    if (!state.playerData) throw std::logic_error("the main save is used before PersistentData::Load");
    return *state.playerData;
}

// The game counts as loaded from here on: a later `Load` returns at once, reading neither the file
// nor the counters.
void PersistentData::Replace(PlayerData data) {
    S().playerData = std::move(data);
}

std::filesystem::path PersistentData::FilePath() {
    return App::Current().GetDataFolder().Path(kFileName);
}

bool PersistentData::LoadJson(const std::filesystem::path& path, PlayerData& target) {
    const std::optional<JsonValue> json = SaveFile::ReadObject(path);
    if (!json) return false;
    // Filled apart from `target`, which is touched only once the reading and the dropping of empty
    // entries are done.
    PlayerData read;
    RecordReader reader;
    FromJsonValue(*json, read, reader);
    SaveFile::LogWarnings(path, reader.Warnings());
    if (const int dropped = read.DropEmptyEntries())
        LogWarning("{}: dropped {} empty entries of its lists", path.generic_string(), dropped);
    target = std::move(read);
    return true;
}

void PersistentData::Save(bool saveBackup, bool ignoreTimer) {
    State& state = S();
    if (!state.playerData) {
        LogError("Unable to save data!\nException: the main save is not loaded");
        return;
    }
    // The stamp goes in before the text is made, so memory, file and cloud carry the same time.
    state.playerData->Timestamp = LocalNowText();
    const std::string text = ToJson(*state.playerData);
    // A failed write does not end the call: the preferences are still saved, and the cloud still
    // gets the text if asked for.
    if (!SaveFile::Write(kFileName, text))
        LogError("Unable to save data!\nException: could not write {}; the last good save stays",
                 FilePath().string());
    // The lifetime counters and flags become durable with the progress they go with.
    Prefs().Save();
    if (saveBackup) CloudStorageController::Instance().SaveToCloud(text, ignoreTimer);
}

std::string PersistentData::CreateProgressSave() {
    const PlayerData& data = Data();
    CloudProgressData progress;
    progress.Level = data.CurrentTaskListId;
    // Room progress is the number of purchased upgrades: 12 entries give 12.
    progress.RoomProgress = static_cast<int>(data.PurchasedUpgrades.size());
    progress.Gems = data.Gems;
    progress.Timestamp = LocalNowText();
    progress.ForceSync = false;
    return ToJson(progress);
}

void PersistentData::ResetProgress() {
    // This also drops queued feature saves, so a later `ResumeEdit` cannot write the old progress
    // back.
    Varnel::Database::DeleteAllData();
    Prefs().DeleteAll();
    // The keys are gone; the counters in memory must go too, or the next increment writes the old
    // total back. The time already counted in this run stays counted.
    CumulativeCounts& counts = S().counts;
    const int loggedThisRun = counts.TimeLoggedCurrentSession;
    counts = CumulativeCounts{};
    counts.TimeLoggedCurrentSession = loggedThisRun;

    // Read before `Replace` overwrites the record, as this member is carried over.
    const bool removeAds = Data().RemoveAds;
    PlayerData fresh;
    fresh.RemoveAds = removeAds;
    Replace(std::move(fresh));
    // The merge controller gives `MergeLevels` an entry for every chain when the main scene, reloaded
    // below, starts.
    CloudStorageController::KeepLocalGame();  // the fresh game must replace the cloud's
    Save(true, true);
    // The scene changes only after the fresh game is saved, and only if a controller is registered
    // or found; otherwise the reset ends here.
    if (SceneController::Registered() || App::Current().GetScenes().FindObjectOfType<SceneController>())
        SceneController::Instance().ChangeScene(kMainScene);
}

// Lifetime counters and preferences.

PersistentData::CumulativeCounts& PersistentData::CumulativeCount() {
    return S().counts;
}

void PersistentData::LoadCumulitiveValues() {
    CumulativeCounts& counts = S().counts;
    // Starts from zeros because `LoadCumulativeCounts` passes the current value as the fallback
    // for a missing key; a repeated load would otherwise keep old numbers.
    counts = CumulativeCounts{};
    LoadCumulativeCounts(counts.Merge, CUMULITIVE_SAVE_MERGE);
    LoadCumulativeCounts(counts.SpeedUp, CUMULITIVE_SAVE_SPEEDUP);
    LoadCumulativeCounts(counts.Tasks, CUMULITIVE_SAVE_TASKS);
    LoadCumulativeCounts(counts.Undo, CUMULITIVE_SAVE_UNDO);
    LoadCumulativeCounts(counts.Sell, CUMULITIVE_SAVE_SELL);
    counts.LevelStartTime = GetPlayerPrefString(LEVEL_START_TIME);
    counts.FTUEStartTime = GetPlayerPrefString(FTUE_START_TIME);
    LoadCumulativeCounts(counts.EnergyUsed, ENERGY_USED);
    LoadCumulativeCounts(counts.CoinsUsed, COINS_USED);
    LoadCumulativeCounts(counts.GemsUsed, GEMS_USED);
    LoadCumulativeCounts(counts.CoinsEarned, COINS_EARNED);
    LoadCumulativeCounts(counts.GemsEarned, GEMS_EARNED);
    LoadCumulativeCounts(counts.PremiumDecor, PREMIUM_PURCHASED);
    LoadCumulativeCounts(counts.TotalItemFeed, TOTAL_ITEM_FEED);
    LoadCumulativeCounts(counts.TimeInApp, TIME_IN_APP);
    LoadCumulativeCounts(counts.RewardedWatched, REWARDED_WATCHED);
    LoadCumulativeCounts(counts.IntersWatched, INTERS_WATCHED);

    // The install key tells a first start from a later one. On the first, both dates get the same
    // `now`, read once.
    if (Prefs().HasKey(INSTALL_TIME)) {
        counts.InstallTime = GetPlayerPrefString(INSTALL_TIME);
        counts.LastLogin = GetPlayerPrefString(LAST_LOGIN);
    } else {
        const std::string now = App::Current().GetClock().UtcNow().ToString();
        SetCumulativeTime(counts.InstallTime, INSTALL_TIME, now);
        SetCumulativeTime(counts.LastLogin, LAST_LOGIN, now);
    }
    // Runs once the counters and dates are filled, and before the save below, so that any
    // preference it sets is saved with them.
    Analytics::UA_LogEvent_Retention();
    Prefs().Save();
}

void PersistentData::LoadCumulativeCounts(int& value, std::string_view key) {
    value = Prefs().GetInt(key, value);
}

// The total in memory overwrites the stored one, so the counters must be loaded first: with 40
// stored and `value` still 0, an `inc` of 1 would store 1, not 41. `value` and `key` must belong
// to the same counter.
void PersistentData::IncrementCumulativeCounts(int& value, std::string_view key, int inc) {
    value += inc;
    Prefs().SetInt(key, value);
}

void PersistentData::SetCumulativeTime(std::string& value, std::string_view key, std::string time) {
    // Copied before the move below, after which `time` can no longer be relied on.
    value = time;
    Prefs().SetString(key, std::move(time));
}

std::string PersistentData::GetPlayerPrefString(std::string_view key) {
    return Prefs().GetString(key);
}

int PersistentData::GetPlayerPrefInt(std::string_view key) {
    return Prefs().GetInt(key);
}

}  // namespace nest
