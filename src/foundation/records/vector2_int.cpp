/*
 * Writes a pair of whole numbers as a JSON object with two float members, and reads it back while
 * refusing fractions and values outside int.
 */
#include "foundation/records/vector2_int.h"

#include <cmath>
#include <limits>

namespace nest {

namespace {

bool ReadWhole(const JsonValue& object, const char* name, int& out, RecordReader& reader) {
    double value = 0;
    if (!reader.ReadMember(object, name, value)) return false;
    // Tested before the cast, which is undefined for a double outside int's range. 2.0 passes and
    // 2.5 is refused.
    if (std::trunc(value) != value || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        reader.Warn(std::string(name) + ": expected a whole number, found " + JsonValue(value).Dump());
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

}  // namespace

JsonValue NestToJson(const Vector2Int& value) {
    // Floats, as the saves of earlier builds hold them.
    JsonValue object = JsonValue::MakeObject();
    object.Add("x", JsonValue(static_cast<float>(value.x)));
    object.Add("y", JsonValue(static_cast<float>(value.y)));
    return object;
}

bool NestFromJson(const JsonValue& json, Vector2Int& out, RecordReader& reader) {
    if (!json.IsObject()) return reader.WrongKind("an object", json);
    // Results are ignored on purpose, so that a bad x does not stop y: x 2.5 with y 3 read into a
    // default pair gives (0, 3).
    ReadWhole(json, "x", out.x, reader);
    ReadWhole(json, "y", out.y, reader);
    return true;
}

}  // namespace nest
