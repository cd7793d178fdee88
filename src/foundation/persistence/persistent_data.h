#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/persistence/cumulative_counts.h"
#include "foundation/persistence/player_data.h"

namespace nest {

/// Keeps the player's main save in memory for the whole run and writes it whole after each change;
/// also the one way to the lifetime counters and the preferences.
///
/// The record (`Data()`) can be replaced whole at any time, by the cloud restore (`Replace`) or by a
/// reset: reach it through `Data()` at each use and never keep a plain pointer or reference into it.
/// Shared records inside it (pieces, tasks, tutorial saves) may be kept by their `std::shared_ptr`.
/// Main thread only.
class PersistentData {
public:
    using CumulativeCounts = ::nest::CumulativeCounts;

    /// The main save's file, in the data folder.
    static constexpr std::string_view kFileName = "Player_v3.Data";

    // Preference keys of the lifetime counters (the spelling is what stored preferences hold).
    static constexpr const char* CUMULITIVE_SAVE_MERGE = "CUMULITIVE_MERGE";
    static constexpr const char* CUMULITIVE_SAVE_SPEEDUP = "CUMULITIVE_SPEEDUP";
    static constexpr const char* CUMULITIVE_SAVE_TASKS = "CUMULITIVE_TASKS";
    static constexpr const char* CUMULITIVE_SAVE_UNDO = "CUMULITIVE_UNDO";
    static constexpr const char* CUMULITIVE_SAVE_SELL = "CUMULITIVE_SELL";
    static constexpr const char* LEVEL_START_TIME = "CUMULITIVE_AGESTART";
    static constexpr const char* FTUE_START_TIME = "CUMULITIVE_FTUESTART";
    static constexpr const char* ENERGY_USED = "CUMULITIVE_ENERGYUSED";
    static constexpr const char* COINS_USED = "CUMULITIVE_COINSUSED";
    static constexpr const char* GEMS_USED = "CUMULITIVE_GEMSUSED";
    static constexpr const char* COINS_EARNED = "CUMULITIVE_COINSEARNED";
    static constexpr const char* GEMS_EARNED = "CUMULITIVE_GEMSEARNED";
    static constexpr const char* PREMIUM_PURCHASED = "PREMIUM_PURCHASED";
    static constexpr const char* TOTAL_ITEM_FEED = "TOTAL_ITEM_FEED";
    static constexpr const char* TIME_IN_APP = "TIME_IN_APP";
    static constexpr const char* INSTALL_TIME = "INSTALL_TIME";
    static constexpr const char* LAST_LOGIN = "LAST_LOGIN";
    static constexpr const char* REWARDED_WATCHED = "CUMULITIVE_REWARDED";
    static constexpr const char* INTERS_WATCHED = "CUMULITIVE_INTERS";

    // The main save.

    /// Once per run (later calls do nothing): reads the file, or starts a new record and writes it at
    /// once when there is none. A file that cannot be read is moved aside (kept as
    /// "Player_v3.Data.damaged-<time>", with an error line) and play starts afresh. Then loads the
    /// lifetime counters.
    static void Load();
    static bool IsLoaded();
    /// The loaded record. Throws `std::logic_error` before `Load`.
    static PlayerData& Data();
    /// Puts `data` in place of the record (the cloud restore); does not write it.
    static void Replace(PlayerData data);
    /// Absolute path of the main save file.
    static std::filesystem::path FilePath();

    /// Reads the file at `path` (in the data folder) into `target`. False, with `target` unchanged,
    /// when it is missing or cannot be read; an unreadable file is also logged and moved aside.
    /// Members of the wrong kind keep their value in `target`'s defaults and are logged as warnings.
    static bool LoadJson(const std::filesystem::path& path, PlayerData& target);

    /// Stamps `Timestamp` with the device's local time and writes the whole record beside the file,
    /// renaming it over the old one, so that the file is always a whole save. A failed write is
    /// logged and leaves the last good file; the next save tries again. With `saveBackup` also sends
    /// the text to the cloud save (at most once a minute unless `ignoreTimer`). Callers that must
    /// follow the event routing use `SaveManager::Save` instead.
    static void Save(bool saveBackup, bool ignoreTimer);
    /// The cloud summary of the record, as JSON text.
    static std::string CreateProgressSave();
    /// Erases all progress but the remove-ads purchase: the feature saves, the preferences (the
    /// lifetime counters too) and the main save, which is written and sent to the cloud at once;
    /// then reloads the main scene. Files that are not progress (the device identifier) stay.
    static void ResetProgress();

    // Lifetime counters and preferences. Each change is stored in the preferences at once; the
    // preferences reach the disk with the next main save, and when the game ends.

    /// The lifetime counters; filled by `Load`.
    static CumulativeCounts& CumulativeCount();
    /// Fills the counters from the preferences; the first start records the install time.
    static void LoadCumulitiveValues();
    /// `value` = the stored integer of `key`, when there is one.
    static void LoadCumulativeCounts(int& value, std::string_view key);
    /// `value` += `inc`, stored under `key`.
    static void IncrementCumulativeCounts(int& value, std::string_view key, int inc);
    /// `value` = `time`, stored under `key`.
    static void SetCumulativeTime(std::string& value, std::string_view key, std::string time);
    /// "" when the key does not exist.
    static std::string GetPlayerPrefString(std::string_view key);
    /// 0 when the key does not exist.
    static int GetPlayerPrefInt(std::string_view key);

private:
    struct State {
        std::optional<PlayerData> playerData;
        CumulativeCounts counts;
    };
    static State& S();
};

}  // namespace nest
