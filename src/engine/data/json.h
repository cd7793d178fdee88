#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nest {

/// Where and why a text is not JSON.
struct JsonError {
    int line = 0;    // 1-based
    int column = 0;  // 1-based, in bytes
    std::string message;

    /// `line 3, column 7: <message>`
    std::string ToString() const;
};

/// One JSON value: null, bool, number, string, array or object (members kept in insertion order).
/// A number remembers whether it was an integer, a double or a float, so that a float prints in its
/// shortest float form (4.99f writes `4.99`).
class JsonValue {
public:
    struct Member;
    using Array = std::vector<JsonValue>;
    using Object = std::vector<Member>;

    // Defined below, once `Member` is complete.
    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value);
    JsonValue(double value);
    JsonValue(float value);
    JsonValue(std::string value);
    JsonValue(std::string_view value);
    JsonValue(const char* value);

    static JsonValue MakeArray();
    static JsonValue MakeObject();

    bool IsNull() const { return data_.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(data_); }
    bool IsNumber() const;
    bool IsString() const { return std::holds_alternative<std::string>(data_); }
    bool IsArray() const { return std::holds_alternative<Array>(data_); }
    bool IsObject() const { return std::holds_alternative<Object>(data_); }
    /// A short name of the kind ("null", "a number", ...), for messages.
    const char* KindName() const;

    /// Each gives nothing when the value is not of that kind. Integers also come from a whole double
    /// (3.0), and only when the value fits.
    std::optional<bool> GetBool() const;
    std::optional<std::int64_t> GetInt64() const;
    std::optional<std::uint64_t> GetUInt64() const;
    std::optional<double> GetDouble() const;
    const std::string* GetString() const;

    /// Elements of an array, members of an object; 0 otherwise.
    std::size_t Size() const;
    /// Empty for anything but an array.
    const Array& Items() const;
    /// Appends to an array; a null value becomes an empty array first.
    void Push(JsonValue value);

    /// Empty for anything but an object.
    const Object& Members() const;
    /// The member's value, or null when there is none (or this is no object).
    const JsonValue* Find(std::string_view key) const;
    /// Replaces the member's value, or appends the member; a null value becomes an empty object first.
    void Set(std::string key, JsonValue value);
    /// Appends a member whose key the caller knows is new (faster than `Set` for large objects).
    void Add(std::string key, JsonValue value);
    bool Erase(std::string_view key);

    /// Compact text.
    std::string Dump() const;
    /// Nothing (and `error`, when given, filled in) when the text is not one JSON value.
    static std::optional<JsonValue> Parse(std::string_view text, JsonError* error = nullptr);

private:
    Array& AsArray();
    Object& AsObject();
    void DumpTo(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, float, std::string, Array, Object>
        data_;
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;
};

inline JsonValue::JsonValue() = default;
inline JsonValue::JsonValue(std::nullptr_t) {}
inline JsonValue::JsonValue(bool value) : data_(value) {}
template <std::integral T>
requires(!std::same_as<T, bool>) JsonValue::JsonValue(T value) {
    if constexpr (std::is_signed_v<T> || sizeof(T) < sizeof(std::uint64_t))
        data_ = static_cast<std::int64_t>(value);
    else
        data_ = static_cast<std::uint64_t>(value);
}
inline JsonValue::JsonValue(double value) : data_(value) {}
inline JsonValue::JsonValue(float value) : data_(value) {}
inline JsonValue::JsonValue(std::string value) : data_(std::move(value)) {}
inline JsonValue::JsonValue(std::string_view value) : data_(std::string(value)) {}
inline JsonValue::JsonValue(const char* value) : data_(std::string(value)) {}

}  // namespace nest
