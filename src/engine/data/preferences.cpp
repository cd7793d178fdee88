/*
 * Holds settings in three maps, one per value type, and moves them between memory and a JSON file.
 * Construction loads the file once; after that the getters read only the maps. The setters and
 * deletions change the maps and raise `changed_`, and nothing reaches `kFileName` until `Save`,
 * which the class does not call by itself. Storing a key under a new type removes it from its old
 * map.
 */
#include "engine/data/preferences.h"

#include <cmath>

#include "engine/data/data_folder.h"
#include "engine/data/log.h"
#include "engine/data/record.h"

namespace nest {

namespace {

/// The file: one object per type, so that a key's type survives the round trip.
struct PreferencesFile {
    // `Save` fills this struct by position, so the order of the members has to match its
    // initializer.
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> strings;
    NEST_RECORD(NEST_OMIT_EMPTY(ints), NEST_OMIT_EMPTY(floats), NEST_OMIT_EMPTY(strings))
};

template <class T>
T Lookup(const std::map<std::string, T, std::less<>>& table, std::string_view key, T fallback) {
    // `std::less<>` lets the map compare a `string_view` directly, without building a string for
    // each lookup.
    const auto found = table.find(key);
    return found == table.end() ? std::move(fallback) : found->second;
}

template <class T>
bool EraseFrom(std::map<std::string, T, std::less<>>& table, std::string_view key) {
    const auto found = table.find(key);
    if (found == table.end()) return false;
    table.erase(found);
    return true;
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
    Load();
}

void Preferences::Load() {
    const std::optional<std::string> text = folder_.Read(kFileName);
    // With no text the store stays empty and unchanged, so `Save` writes nothing until something
    // is set.
    if (!text) return;
    ReadResult<PreferencesFile> result = ReadJson<PreferencesFile>(*text);
    if (result.Ok()) {
        ints_ = std::move(result.value.ints);
        floats_ = std::move(result.value.floats);
        strings_ = std::move(result.value.strings);
        return;
    }
    // Without a parse error the reason is the first warning, so this relies on a failed result
    // having at least one of the two.
    const std::string reason = result.parseError ? result.parseError->ToString() : result.warnings.front();
    LogError("{} is damaged ({}); kept it as {} and started with no preferences", kFileName, reason,
             kDamagedFileName);
    folder_.WriteAtomic(kDamagedFileName, *text);
    changed_ = true;  // the next save replaces the damaged file
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    return Lookup(ints_, key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return Lookup(floats_, key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string defaultValue) const {
    return Lookup(strings_, key, std::move(defaultValue));
}

template <class T>
void Preferences::Put(Table<T>& table, std::string_view key, T value) {
    const auto found = table.find(key);
    if (found != table.end()) {
        // Storing an equal value is no change: setting 5 over 5 leaves `changed_` alone and can
        // spare the next `Save` a write.
        if (found->second == value) return;
        found->second = std::move(value);
    } else {
        EraseKey(key);  // a key has one type: storing it as another drops the old one
        table.emplace(std::string(key), std::move(value));
    }
    changed_ = true;
}

bool Preferences::EraseKey(std::string_view key) {
    // `||` stops at the first map that held the key, so this relies on a key being in one map.
    return EraseFrom(ints_, key) || EraseFrom(floats_, key) || EraseFrom(strings_, key);  // one at most
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(ints_, key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // NaN would also defeat the equality test in `Put`, as it never equals itself, and so would
    // mark a change on each call.
    if (!std::isfinite(value)) {
        LogWarning("Preference {} cannot be {}; kept it as it was", key, value);
        return;
    }
    Put(floats_, key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Put(strings_, key, std::move(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return ints_.contains(key) || floats_.contains(key) || strings_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (EraseKey(key)) changed_ = true;
}

void Preferences::DeleteAll() {
    if (ints_.empty() && floats_.empty() && strings_.empty()) return;
    ints_.clear();
    floats_.clear();
    strings_.clear();
    changed_ = true;
}

bool Preferences::Save() {
    if (!changed_) return true;
    // The maps are copied, not moved, because the store stays in use after the save and a failed
    // write must lose nothing.
    const PreferencesFile file{ints_, floats_, strings_};
    if (!folder_.WriteAtomic(kFileName, ToJson(file))) return false;
    changed_ = false;
    return true;
}

}  // namespace nest
