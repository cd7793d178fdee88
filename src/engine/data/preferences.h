#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace nest {

class DataFolder;

/// The player's small settings as typed keys, kept in `Preferences.json` of the data folder. A key
/// read as another type than it was stored with gives the default.
class Preferences {
public:
    static constexpr std::string_view kFileName = "Preferences.json";
    static constexpr std::string_view kDamagedFileName = "Preferences.json.damaged";

    /// Reads the file. A damaged one is logged, kept as `Preferences.json.damaged`, and the store
    /// starts empty.
    explicit Preferences(DataFolder& folder);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    /// Infinity and NaN are refused (with a warning): the file could not hold them.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file, atomically, when anything changed since it was read or saved. False when
    /// the write failed (the change is kept for the next try).
    bool Save();

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    template <class T>
    void Put(Table<T>& table, std::string_view key, T value);
    /// Removes the key whatever its type; true when it was there.
    bool EraseKey(std::string_view key);
    void Load();

    DataFolder& folder_;
    Table<int> ints_;
    Table<float> floats_;
    Table<std::string> strings_;
    bool changed_ = false;
};

}  // namespace nest
