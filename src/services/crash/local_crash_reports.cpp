/*
 * Holds the key values and the user id in memory and rewrites the whole file when one of them
 * changes; setting the value already held writes nothing.
 */
#include "services/crash/local_crash_reports.h"

#include "engine/data/data_folder.h"
#include "engine/data/json.h"

namespace nest {

void LocalCrashReports::SetCustomKey(std::string key, std::string value) {
    // `value` is copied, not moved: when the key exists, `try_emplace` leaves the old entry alone
    // and the lines below still need the new value.
    auto [it, added] = keys_.try_emplace(std::move(key), value);
    if (!added) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    Write();
}

std::optional<std::string> LocalCrashReports::GetCustomKey(std::string_view key) const {
    const auto it = keys_.find(key);
    if (it == keys_.end()) return std::nullopt;
    return it->second;
}

void LocalCrashReports::SetUserId(std::string userId) {
    if (userId_ == userId) return;
    userId_ = std::move(userId);
    Write();
}

void LocalCrashReports::Write() {
    JsonValue keys = JsonValue::MakeObject();
    for (const auto& [key, value] : keys_) keys.Add(key, value);
    JsonValue file = JsonValue::MakeObject();
    file.Add("user_id", userId_);
    file.Add("keys", std::move(keys));
    folder_.WriteAtomic(kFileName, file.Dump());
}

}  // namespace nest
