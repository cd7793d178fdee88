#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/json.h"

// A record lists its members once, for reading and writing:
//
//     struct SavePieceData {
//         MergeType Type = MergeType::None;
//         int Level = 0;
//         std::vector<Reward> Owed;
//         NEST_RECORD(Type, Level, NEST_OMIT_EMPTY(Owed))
//     };
//     std::string text = ToJson(piece);                        // {"Type":3,"Level":0}
//     SavePieceData back = FromJson<SavePieceData>(text);      // problems are logged
//     ReadResult<SavePieceData> result = ReadJson<SavePieceData>(text);  // problems are handed back
//
// JSON is compact and in declaration order. Members may be bool, any integer, float, double,
// std::string, an enumeration (written as its integer), std::vector, std::optional (nothing is null),
// std::map<std::string, T>, another record, std::shared_ptr of any of these (null is null; each one read
// is a new object), JsonValue (kept as it is), or a custom type. A record derived from another lists
// the base's members in its own NEST_RECORD too.
//
// Reading is forgiving: a missing member keeps its default, an unknown one is ignored, and one of the
// wrong kind keeps its default and is reported with its path (`Board[3].Level: expected a number,
// found a string`) while the rest still loads. Only `FromJsonStrict` throws.
//
// A custom type plugs in with two free functions beside it, found by argument-dependent lookup:
//
//     JsonValue NestToJson(const Vector2Int& v);                                 // e.g. {"x":1,"y":2}
//     bool NestFromJson(const JsonValue& json, Vector2Int& out, RecordReader& reader);
//
// `NestFromJson` returns false, after `reader.Warn(...)`, when it left `out` as it was; it reads its
// parts with `reader.ReadMember` / `reader.ReadElement` so that their problems carry a path, and may
// build its JSON with `ToJsonValue` of its parts.

namespace nest {

class RecordReader;

/// The JSON form of any supported value.
template <class T>
JsonValue ToJsonValue(const T& value);
/// Reads `json` into `out`. False (with a warning) when it was of the wrong kind and `out` was kept.
template <class T>
bool FromJsonValue(const JsonValue& json, T& out, RecordReader& reader);

/// Collects the problems met while reading, each with the path of the value it concerns.
class RecordReader {
public:
    /// Reports that the value at the current path was kept as it was.
    void Warn(std::string_view problem);
    /// Warns that the value is of the wrong kind; always false, for `return reader.WrongKind(...)`.
    bool WrongKind(std::string_view expected, const JsonValue& found);

    /// Reads the member `name` of an object, when it is there; its problems are reported under `name`.
    template <class T>
    bool ReadMember(const JsonValue& object, std::string_view name, T& out) {
        const JsonValue* member = object.Find(name);
        if (!member) return false;
        const std::size_t depth = Enter(name);
        const bool read = FromJsonValue(*member, out, *this);
        path_.resize(depth);
        return read;
    }
    /// Reads an element of an array; its problems are reported under `[index]`.
    template <class T>
    bool ReadElement(const JsonValue& item, std::size_t index, T& out) {
        const std::size_t depth = EnterIndex(index);
        const bool read = FromJsonValue(item, out, *this);
        path_.resize(depth);
        return read;
    }

    const std::vector<std::string>& Warnings() const { return warnings_; }
    std::vector<std::string> TakeWarnings() { return std::move(warnings_); }

private:
    std::size_t Enter(std::string_view name);
    std::size_t EnterIndex(std::size_t index);

    std::string path_;
    std::vector<std::string> warnings_;
};

/// What reading a text gave: the value (defaults wherever nothing could be read) and the problems.
template <class T>
struct ReadResult {
    T value{};
    /// Set when the text is not JSON at all; `value` is then all defaults.
    std::optional<JsonError> parseError;
    /// Members kept at their default, each `path: problem`.
    std::vector<std::string> warnings;

    bool Ok() const { return !parseError && warnings.empty(); }
};

/// Thrown by `FromJsonStrict` only.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept Record = requires {
    typename T::NestRecordTag;
};

template <class T>
concept Custom = requires(const T& value, const JsonValue& json, T& out, RecordReader& reader) {
    { NestToJson(value) } -> std::same_as<JsonValue>;
    { NestFromJson(json, out, reader) } -> std::same_as<bool>;
};

template <class T>
inline constexpr bool kAlwaysFalse = false;

/// Member flags written by the record macros.
using Keep = std::false_type;
using OmitEmpty = std::true_type;

template <class T>
bool IsEmpty(const T& value) {
    if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value)
        return !value;
    else if constexpr (requires { value.empty(); })
        return value.empty();
    else
        static_assert(kAlwaysFalse<T>, "NEST_OMIT_EMPTY needs a member that can be empty");
}

struct FieldWriter {
    JsonValue& object;

    template <class T, class Flag>
    void operator()(const char* name, const T& field, Flag) {
        if constexpr (Flag::value)
            if (IsEmpty(field)) return;
        object.Add(name, ToJsonValue(field));
    }
};

struct FieldReader {
    const JsonValue& object;
    RecordReader& reader;

    template <class T, class Flag>
    void operator()(const char* name, T& field, Flag) {
        reader.ReadMember(object, name, field);
    }
};

template <class T>
bool ReadInteger(const JsonValue& json, T& out, RecordReader& reader) {
    if (!json.IsNumber()) return reader.WrongKind("a number", json);
    bool fits = false;
    if constexpr (std::is_signed_v<T>) {
        const auto value = json.GetInt64();
        fits = value && *value >= std::numeric_limits<T>::min() && *value <= std::numeric_limits<T>::max();
        if (fits) out = static_cast<T>(*value);
    } else {
        const auto value = json.GetUInt64();
        fits = value && *value <= std::numeric_limits<T>::max();
        if (fits) out = static_cast<T>(*value);
    }
    if (!fits) reader.Warn("expected a whole number in range, found " + json.Dump());
    return fits;
}

}  // namespace detail

template <class T>
JsonValue ToJsonValue(const T& value) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        return JsonValue(value);
    } else if constexpr (std::is_enum_v<T>) {
        return JsonValue(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return JsonValue(value);
    } else if constexpr (detail::IsVector<T>::value) {
        JsonValue array = JsonValue::MakeArray();
        for (const typename T::value_type& item : value) array.Push(ToJsonValue(item));
        return array;
    } else if constexpr (detail::IsOptional<T>::value || detail::IsSharedPtr<T>::value) {
        return value ? ToJsonValue(*value) : JsonValue();
    } else if constexpr (detail::IsStringMap<T>::value) {
        JsonValue object = JsonValue::MakeObject();
        for (const auto& [key, item] : value) object.Add(key, ToJsonValue(item));
        return object;
    } else if constexpr (detail::Record<T>) {
        JsonValue object = JsonValue::MakeObject();
        detail::FieldWriter writer{object};
        T::NestFields(value, writer);
        return object;
    } else if constexpr (detail::Custom<T>) {
        return NestToJson(value);
    } else {
        static_assert(detail::kAlwaysFalse<T>,
                      "not a record member type: add NEST_RECORD, or NestToJson/NestFromJson beside it");
    }
}

template <class T>
bool FromJsonValue(const JsonValue& json, T& out, RecordReader& reader) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        out = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        const auto value = json.GetBool();
        if (!value) return reader.WrongKind("a bool", json);
        out = *value;
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(json, out, reader);
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto value = json.GetDouble();
        if (!value) return reader.WrongKind("a number", json);
        out = static_cast<T>(*value);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value{};
        if (!detail::ReadInteger(json, value, reader)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        const std::string* value = json.GetString();
        if (!value) return reader.WrongKind("a string", json);
        out = *value;
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.IsArray()) return reader.WrongKind("an array", json);
        out.clear();
        out.reserve(json.Size());
        for (std::size_t i = 0; i < json.Size(); ++i) {
            typename T::value_type item{};
            reader.ReadElement(json.Items()[i], i, item);  // a bad element stays default, keeping the order
            out.push_back(std::move(item));
        }
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.IsNull()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!FromJsonValue(json, value, reader)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        if (json.IsNull()) {
            out.reset();
            return true;
        }
        auto fresh = std::make_shared<typename T::element_type>();
        if (!FromJsonValue(json, *fresh, reader)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!json.IsObject()) return reader.WrongKind("an object", json);
        out.clear();
        for (const JsonValue::Member& member : json.Members()) {
            typename T::mapped_type item{};
            reader.ReadMember(json, member.key, item);
            out.insert_or_assign(member.key, std::move(item));
        }
        return true;
    } else if constexpr (detail::Record<T>) {
        if (!json.IsObject()) return reader.WrongKind("an object", json);
        detail::FieldReader fieldReader{json, reader};
        T::NestFields(out, fieldReader);
        return true;
    } else if constexpr (detail::Custom<T>) {
        return NestFromJson(json, out, reader);
    } else {
        static_assert(detail::kAlwaysFalse<T>,
                      "not a record member type: add NEST_RECORD, or NestToJson/NestFromJson beside it");
    }
}

/// Compact JSON, members in declaration order.
template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).Dump();
}

/// Reads a text, handing back every problem; never throws on bad input.
template <class T>
ReadResult<T> ReadJson(std::string_view text) {
    ReadResult<T> result;
    JsonError error;
    const std::optional<JsonValue> json = JsonValue::Parse(text, &error);
    if (!json) {
        result.parseError = std::move(error);
        return result;
    }
    RecordReader reader;
    FromJsonValue(*json, result.value, reader);
    result.warnings = reader.TakeWarnings();
    return result;
}

namespace detail {
/// Logs the problems of a forgiving read: a parse error as an error line, the rest as warnings.
void LogReadProblems(const std::optional<JsonError>& parseError, const std::vector<std::string>& warnings);
/// The first problem as one line, for `FromJsonStrict`; there is at least one.
[[noreturn]] void ThrowReadProblem(const std::optional<JsonError>& parseError,
                                   const std::vector<std::string>& warnings);
}  // namespace detail

/// Reads a text, logging its problems; what could not be read keeps its default.
template <class T>
T FromJson(std::string_view text) {
    ReadResult<T> result = ReadJson<T>(text);
    if (!result.Ok()) detail::LogReadProblems(result.parseError, result.warnings);
    return std::move(result.value);
}

/// Reads a text that must be complete and right (shipped design data): throws `RecordError` otherwise.
template <class T>
T FromJsonStrict(std::string_view text) {
    ReadResult<T> result = ReadJson<T>(text);
    if (!result.Ok()) detail::ThrowReadProblem(result.parseError, result.warnings);
    return std::move(result.value);
}

}  // namespace nest

/// Lists a record's members, once, for reading and writing (see the top of this header). Put it inside
/// the struct; up to 340 members.
#define NEST_RECORD(...)                                                 \
    using NestRecordTag = void;                                          \
    template <class NestSelf, class NestVisitor>                         \
    static void NestFields(NestSelf& nestSelf, NestVisitor& nestVisit) { \
        NEST_DETAIL_FOR_EACH(NEST_DETAIL_FIELD, __VA_ARGS__)             \
    }

/// Inside NEST_RECORD: a member left out of the JSON while it is empty (an empty vector, map or
/// string, no optional value, a null pointer). Reading it back gives its default, which should be empty.
#define NEST_OMIT_EMPTY(member) (member)

// A plain member name is written as is; a parenthesised one came from NEST_OMIT_EMPTY.
#define NEST_DETAIL_FIELD(member) NEST_DETAIL_CAT(NEST_DETAIL_FIELD_, NEST_DETAIL_IS_PAREN(member))(member)
#define NEST_DETAIL_FIELD_0(member) nestVisit(#member, nestSelf.member, ::nest::detail::Keep{});
#define NEST_DETAIL_FIELD_1(member) NEST_DETAIL_FIELD_OMIT member
#define NEST_DETAIL_FIELD_OMIT(member) nestVisit(#member, nestSelf.member, ::nest::detail::OmitEmpty{});

#define NEST_DETAIL_CAT(a, b) NEST_DETAIL_CAT_(a, b)
#define NEST_DETAIL_CAT_(a, b) a##b
#define NEST_DETAIL_IS_PAREN(x) NEST_DETAIL_SECOND_OF(NEST_DETAIL_IS_PAREN_PROBE x, 0, ~)
#define NEST_DETAIL_IS_PAREN_PROBE(...) ~, 1
#define NEST_DETAIL_SECOND_OF(...) NEST_DETAIL_SECOND(__VA_ARGS__)
#define NEST_DETAIL_SECOND(a, b, ...) b

// Applies a macro to each argument; every level of expansion quadruples how many it can reach.
#define NEST_DETAIL_FOR_EACH(macro, ...) \
    __VA_OPT__(NEST_DETAIL_EXPAND(NEST_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define NEST_DETAIL_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(NEST_DETAIL_FOR_EACH_AGAIN NEST_DETAIL_PARENS(macro, __VA_ARGS__))
#define NEST_DETAIL_FOR_EACH_AGAIN() NEST_DETAIL_FOR_EACH_STEP
#define NEST_DETAIL_PARENS ()
#define NEST_DETAIL_EXPAND(...) \
    NEST_DETAIL_EXPAND4(NEST_DETAIL_EXPAND4(NEST_DETAIL_EXPAND4(NEST_DETAIL_EXPAND4(__VA_ARGS__))))
#define NEST_DETAIL_EXPAND4(...) \
    NEST_DETAIL_EXPAND3(NEST_DETAIL_EXPAND3(NEST_DETAIL_EXPAND3(NEST_DETAIL_EXPAND3(__VA_ARGS__))))
#define NEST_DETAIL_EXPAND3(...) \
    NEST_DETAIL_EXPAND2(NEST_DETAIL_EXPAND2(NEST_DETAIL_EXPAND2(NEST_DETAIL_EXPAND2(__VA_ARGS__))))
#define NEST_DETAIL_EXPAND2(...) \
    NEST_DETAIL_EXPAND1(NEST_DETAIL_EXPAND1(NEST_DETAIL_EXPAND1(NEST_DETAIL_EXPAND1(__VA_ARGS__))))
#define NEST_DETAIL_EXPAND1(...) __VA_ARGS__
