#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/record.h"

namespace nest {

/// A dictionary that is stored as two parallel lists, `{"keyData":[...],"valueData":[...]}`, and
/// enumerates its entries in the order they were first added.
///
/// Reading rebuilds it pair by pair: a key that comes twice keeps the later value (in the place of
/// its first), pairs beyond the shorter list are ignored, and a pair whose key cannot be read is
/// dropped with a warning. Removing an entry keeps the order of the others.
template <class K, class V>
class SerializedDictionary {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    bool Contains(const K& key) const { return index_.contains(key); }

    /// Null when there is no entry for `key`. Valid until the dictionary changes.
    V* Find(const K& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const V* Find(const K& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    /// Throws `std::out_of_range` when there is no entry for `key`.
    V& At(const K& key) {
        if (V* value = Find(key)) return *value;
        throw std::out_of_range("no such key in the dictionary");
    }
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("no such key in the dictionary");
    }
    /// The entry for `key`, added with a default value when missing.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return Append(key, V{});
    }
    /// Adds the entry, or replaces its value in place.
    void Set(const K& key, V value) {
        if (V* existing = Find(key))
            *existing = std::move(value);
        else
            Append(key, std::move(value));
    }
    /// True when there was an entry.
    bool Erase(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found->second));
        Reindex();
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    V& Append(const K& key, V value) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }
    void Reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

template <class K, class V>
JsonValue NestToJson(const SerializedDictionary<K, V>& dictionary) {
    JsonValue keys = JsonValue::MakeArray();
    JsonValue values = JsonValue::MakeArray();
    for (const auto& [key, value] : dictionary) {
        keys.Push(ToJsonValue(key));
        values.Push(ToJsonValue(value));
    }
    JsonValue object = JsonValue::MakeObject();
    object.Add("keyData", std::move(keys));
    object.Add("valueData", std::move(values));
    return object;
}

template <class K, class V>
bool NestFromJson(const JsonValue& json, SerializedDictionary<K, V>& out, RecordReader& reader) {
    if (!json.IsObject()) return reader.WrongKind("an object", json);
    // A key of the wrong kind reads as nothing (and is reported), so its pair can be dropped rather
    // than filed under a default key.
    std::vector<std::optional<K>> keys;
    std::vector<V> values;
    reader.ReadMember(json, "keyData", keys);
    reader.ReadMember(json, "valueData", values);
    out.Clear();
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i]) out.Set(*keys[i], std::move(values[i]));
    return true;
}

}  // namespace nest
