/*
 * Wraps a parsed JSON value together with its file path and its place in the file, so that every
 * error can say where it arose. Number, String, Object and Array make readers for the values
 * inside, each carrying a longer field name, and the checks on those values report through Fail.
 * Readers only point at the path and the JSON, which the caller has to keep alive for as long as
 * any reader is used.
 */
#include "engine/audio/recipe_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/audio/sound_recipe_error.h"
#include "engine/data/numbers.h"

namespace nest {

JsonValue RecipeReader::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SoundRecipeError(path, {}, "cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    JsonError error;
    auto value = JsonValue::Parse(text.str(), &error);
    if (!value) throw SoundRecipeError(path, {}, "not JSON: " + error.ToString());
    return std::move(*value);
}

RecipeReader::RecipeReader(const std::filesystem::path& path, const JsonValue& value, std::string field)
    : path_(&path), value_(&value), field_(std::move(field)) {}

bool RecipeReader::Has(std::string_view key) const {
    return value_->Find(key) != nullptr;
}

// Inside `parts[2]`, the key `volume` gives `parts[2].volume`. An empty key means the value
// itself, and the top level has an empty name, so its members get no leading dot.
std::string RecipeReader::FieldOf(std::string_view key) const {
    if (key.empty()) return field_;
    if (field_.empty()) return std::string(key);
    return field_ + "." + std::string(key);
}

void RecipeReader::Fail(std::string_view key, const std::string& reason) const {
    throw SoundRecipeError(*path_, FieldOf(key), reason);
}

const JsonValue& RecipeReader::Member(std::string_view key) const {
    const JsonValue* member = value_->Find(key);
    if (!member) Fail(key, "is missing");
    return *member;
}

float RecipeReader::Number(std::string_view key, float min, float max, std::optional<float> fallback) const {
    // The fallback is returned as it is, without a range check. A member that is present but wrong
    // still fails.
    if (fallback && !Has(key)) return *fallback;
    // Going through a reader for the member makes AsNumber's errors name that member and not its
    // parent.
    return RecipeReader(*path_, Member(key), FieldOf(key)).AsNumber(min, max);
}

int RecipeReader::Integer(std::string_view key, int min, int max, std::optional<int> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    const auto number = Member(key).GetInt64();
    // The range is checked on the 64-bit value, so the cast below can't cut off a number too large
    // for int.
    if (!number || *number < min || *number > max)
        Fail(key, fmt::format("must be a whole number from {} to {}", min, max));
    return static_cast<int>(*number);
}

std::string RecipeReader::String(std::string_view key, std::optional<std::string> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    return RecipeReader(*path_, Member(key), FieldOf(key)).AsString();
}

RecipeReader RecipeReader::Object(std::string_view key) const {
    const JsonValue& member = Member(key);
    if (!member.IsObject()) Fail(key, std::string("must be an object, not ") + member.KindName());
    return RecipeReader(*path_, member, FieldOf(key));
}

std::vector<RecipeReader> RecipeReader::Array(std::string_view key, std::size_t minCount) const {
    const JsonValue& member = Member(key);
    if (!member.IsArray()) Fail(key, std::string("must be an array, not ") + member.KindName());
    if (member.Size() < minCount) Fail(key, fmt::format("must have at least {} element(s)", minCount));
    std::vector<RecipeReader> items;
    // Elements are named by position from 0, such as `parts[0]`.
    for (std::size_t i = 0; i < member.Size(); ++i)
        items.emplace_back(*path_, member.Items()[i], fmt::format("{}[{}]", FieldOf(key), i));
    return items;
}

float RecipeReader::AsNumber(float min, float max) const {
    const auto number = value_->GetDouble();
    if (!number) Fail({}, std::string("must be a number, not ") + value_->KindName());
    // Narrowing before the comparison lets 0.1 in a file meet a minimum of 0.1f, which is slightly
    // larger than 0.1 as a double.
    const auto value = static_cast<float>(*number);
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    if (!(value >= min && value <= max))
        Fail({}, fmt::format("is {}, outside {} to {}", FormatDouble(*number), FormatFloat(min),
                             FormatFloat(max)));
    return value;
}

std::string RecipeReader::AsString() const {
    const std::string* text = value_->GetString();
    if (!text) Fail({}, std::string("must be a string, not ") + value_->KindName());
    return *text;
}

void RecipeReader::Expect(std::initializer_list<std::string_view> known) const {
    if (!value_->IsObject()) Fail({}, std::string("must be an object, not ") + value_->KindName());
    for (const auto& member : value_->Members())
        if (std::find(known.begin(), known.end(), member.key) == known.end())
            Fail(member.key, "is not a known field");
}

}  // namespace nest
