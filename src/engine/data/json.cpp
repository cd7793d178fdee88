/*
 * Parses, edits and writes JSON held in a variant that keeps object members in a list, in order.
 * Parse lets nlohmann read the text, then copies the result into JsonValue recursively with a
 * depth limit, and reports failures through an optional JsonError. The getters return nothing or
 * an empty container on a kind mismatch, while the editing methods turn a null into the container
 * they need and throw on other kinds. Dump walks the tree and appends compact text to one string.
 */
#include "engine/data/json.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/numbers.h"

namespace nest {

namespace {

using Ordered = nlohmann::ordered_json;

// Deeper nesting than any file of ours has is refused, so that neither converting nor destroying a
// hostile text can run out of stack.
constexpr int kMaxDepth = 256;

// Joins several lambdas into one object with a call operator for each, so that std::visit picks
// the lambda by the stored type.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Lets the compiler work out Fs from the lambdas in the braces.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Bytes from 0x80 up pass through unchanged, so UTF-8 text stays as it is.
void AppendEscaped(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    out += '"';
}

/// Converts a parsed value; sets `tooDeep` when it nests deeper than we accept.
JsonValue FromOrdered(const Ordered& json, int depth, bool& tooDeep) {
    // The outermost value has depth 0, so depth 256 is still accepted and 257 is refused. The null
    // returned here is never seen, as Parse drops the whole result once the flag is set.
    if (depth > kMaxDepth) {
        tooDeep = true;
        return {};
    }
    switch (json.type()) {
        case Ordered::value_t::boolean:
            return json.get<bool>();
        case Ordered::value_t::number_integer:
            return json.get<std::int64_t>();
        // The parser stores non-negative integers as unsigned, so 5 arrives here and -5 in the
        // signed case.
        case Ordered::value_t::number_unsigned:
            return json.get<std::uint64_t>();
        case Ordered::value_t::number_float:
            return json.get<double>();
        case Ordered::value_t::string:
            return json.get_ref<const std::string&>();
        case Ordered::value_t::array: {
            JsonValue array = JsonValue::MakeArray();
            for (const auto& item : json) array.Push(FromOrdered(item, depth + 1, tooDeep));
            return array;
        }
        case Ordered::value_t::object: {
            JsonValue object = JsonValue::MakeObject();
            // Keys are already unique in the parsed object, so Add is enough and spares Set's
            // search through all members for each key.
            for (const auto& [key, value] : json.items())
                object.Add(key, FromOrdered(value, depth + 1, tooDeep));
            return object;
        }
        default:
            return {};
    }
}

JsonError ErrorAt(std::string_view text, std::size_t byte, std::string message) {
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    JsonError error{1, 1, std::move(message)};
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
    return error;
}

/// nlohmann's message without its "[json.exception...] parse error at line 1, column 2: " prefix.
std::string Reason(const std::string& what) {
    std::size_t start = what.find("] ");
    start = start == std::string::npos ? 0 : start + 2;
    // Messages without a position, such as a number overflow, lose only the bracketed prefix.
    if (const std::size_t column = what.find("column ", start); column != std::string::npos) {
        if (const std::size_t colon = what.find(": ", column); colon != std::string::npos) start = colon + 2;
    }
    return what.substr(start);
}

}  // namespace

std::string JsonError::ToString() const {
    return fmt::format("line {}, column {}: {}", line, column, message);
}

// An empty array differs from a default value, which is null and is written as "null", not "[]".
JsonValue JsonValue::MakeArray() {
    JsonValue value;
    value.data_ = Array{};
    return value;
}

JsonValue JsonValue::MakeObject() {
    JsonValue value;
    value.data_ = Object{};
    return value;
}

bool JsonValue::IsNumber() const {
    return std::holds_alternative<std::int64_t>(data_) || std::holds_alternative<std::uint64_t>(data_) ||
           std::holds_alternative<double>(data_) || std::holds_alternative<float>(data_);
}

const char* JsonValue::KindName() const {
    if (IsNull()) return "null";
    if (IsBool()) return "a bool";
    if (IsNumber()) return "a number";
    if (IsString()) return "a string";
    if (IsArray()) return "an array";
    return "an object";
}

std::optional<bool> JsonValue::GetBool() const {
    if (const bool* value = std::get_if<bool>(&data_)) return *value;
    return std::nullopt;
}

std::optional<std::int64_t> JsonValue::GetInt64() const {
    // Integers are returned straight from their own type, since a detour through double would
    // round large ones.
    if (const auto* value = std::get_if<std::int64_t>(&data_)) return *value;
    if (const auto* value = std::get_if<std::uint64_t>(&data_)) {
        if (*value <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(*value);
        return std::nullopt;
    }
    // Only a double or float can still give a value here. 3.0 is accepted as 3, while 3.5 is
    // refused, and so is NaN, which never equals itself.
    const auto real = GetDouble();
    // 2^63 itself is out of range, hence the strict upper bound.
    if (!real || std::trunc(*real) != *real || *real < -0x1p63 || *real >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(*real);
}

std::optional<std::uint64_t> JsonValue::GetUInt64() const {
    if (const auto* value = std::get_if<std::uint64_t>(&data_)) return *value;
    if (const auto* value = std::get_if<std::int64_t>(&data_)) {
        if (*value >= 0) return static_cast<std::uint64_t>(*value);
        return std::nullopt;
    }
    const auto real = GetDouble();
    // The bound 2^64 is excluded because the largest result is one less; the casts are only
    // defined for values in range.
    if (!real || std::trunc(*real) != *real || *real < 0 || *real >= 0x1p64) return std::nullopt;
    return static_cast<std::uint64_t>(*real);
}

// Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992. The generic last
// lambda catches the kinds that are not numbers, as an exact match wins over it.
std::optional<double> JsonValue::GetDouble() const {
    return std::visit(
        Overloaded{[](std::int64_t v) -> std::optional<double> { return static_cast<double>(v); },
                   [](std::uint64_t v) -> std::optional<double> { return static_cast<double>(v); },
                   [](double v) -> std::optional<double> { return v; },
                   [](float v) -> std::optional<double> { return v; },
                   [](const auto&) -> std::optional<double> { return std::nullopt; }},
        data_);
}

// The pointer leads into this value and holds only until the value is changed or destroyed.
const std::string* JsonValue::GetString() const {
    return std::get_if<std::string>(&data_);
}

std::size_t JsonValue::Size() const {
    if (const auto* array = std::get_if<Array>(&data_)) return array->size();
    if (const auto* object = std::get_if<Object>(&data_)) return object->size();
    return 0;
}

const JsonValue::Array& JsonValue::Items() const {
    // A shared empty array lets callers loop over any value without checking its kind first.
    static const Array kEmpty;
    const auto* array = std::get_if<Array>(&data_);
    return array ? *array : kEmpty;
}

const JsonValue::Object& JsonValue::Members() const {
    static const Object kEmpty;
    const auto* object = std::get_if<Object>(&data_);
    return object ? *object : kEmpty;
}

JsonValue::Array& JsonValue::AsArray() {
    // A null becomes an array on first use, so Push works on a fresh value; any other kind makes
    // std::get throw std::bad_variant_access.
    if (IsNull()) data_ = Array{};
    return std::get<Array>(data_);
}

JsonValue::Object& JsonValue::AsObject() {
    if (IsNull()) data_ = Object{};
    return std::get<Object>(data_);
}

void JsonValue::Push(JsonValue value) {
    AsArray().push_back(std::move(value));
}

// A linear search that returns the first match, or null when the key is missing or this is not an
// object.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const Member& member : Members())
        if (member.key == key) return &member.value;
    return nullptr;
}

void JsonValue::Set(std::string key, JsonValue value) {
    for (Member& member : AsObject()) {
        if (member.key == key) {
            // A replaced member keeps its place, so the order of the written file does not change.
            member.value = std::move(value);
            return;
        }
    }
    Add(std::move(key), std::move(value));
}

// Does not look for an existing key: adding one twice leaves two members, of which Find sees the
// first and Dump writes both.
void JsonValue::Add(std::string key, JsonValue value) {
    AsObject().push_back(Member{std::move(key), std::move(value)});
}

bool JsonValue::Erase(std::string_view key) {
    // Without this check AsObject would turn a null into an object, or throw for other kinds, just
    // to erase nothing.
    if (!IsObject()) return false;
    return std::erase_if(AsObject(), [&](const Member& member) { return member.key == key; }) > 0;
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void JsonValue::DumpTo(std::string& out) const {
    // 0.1f widened to double is about 0.100000001490116, so floats have a case and a formatter of
    // their own.
    std::visit(
        Overloaded{[&](std::monostate) { out += "null"; }, [&](bool v) { out += v ? "true" : "false"; },
                   [&](std::int64_t v) { out += fmt::format_int(v).c_str(); },
                   [&](std::uint64_t v) { out += fmt::format_int(v).c_str(); },
                   // JSON has no infinity or NaN
                   [&](double v) { out += std::isfinite(v) ? FormatDouble(v) : "null"; },
                   [&](float v) { out += std::isfinite(v) ? FormatFloat(v) : "null"; },
                   [&](const std::string& v) { AppendEscaped(out, v); },
                   [&](const Array& items) {
                       out += '[';
                       for (std::size_t i = 0; i < items.size(); ++i) {
                           if (i > 0) out += ',';
                           items[i].DumpTo(out);
                       }
                       out += ']';
                   },
                   [&](const Object& members) {
                       out += '{';
                       for (std::size_t i = 0; i < members.size(); ++i) {
                           if (i > 0) out += ',';
                           // Keys may hold quotes or control characters too, so they are escaped
                           // like string values.
                           AppendEscaped(out, members[i].key);
                           out += ':';
                           members[i].value.DumpTo(out);
                       }
                       out += '}';
                   }},
        data_);
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, JsonError* error) {
    Ordered parsed;
    try {
        parsed = Ordered::parse(text.begin(), text.end());
    } catch (const Ordered::parse_error& e) {
        // `error` may be null when the caller only needs to know whether parsing worked.
        if (error) *error = ErrorAt(text, e.byte, Reason(e.what()));
        return std::nullopt;
    } catch (const Ordered::exception& e) {  // e.g. a number too large for a double
        if (error) *error = JsonError{1, 1, Reason(e.what())};
        return std::nullopt;
    }
    bool tooDeep = false;
    JsonValue value = FromOrdered(parsed, 0, tooDeep);
    // The depth is known only after the conversion, which stops descending at the limit but still
    // visits the remaining siblings.
    if (tooDeep) {
        if (error) *error = JsonError{1, 1, fmt::format("nested deeper than {} levels", kMaxDepth)};
        return std::nullopt;
    }
    return value;
}

}  // namespace nest
