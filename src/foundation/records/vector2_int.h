#pragma once

#include "engine/data/record.h"

namespace nest {

/// A pair of whole numbers, such as a tile's two grid indexes. Saved as `{"x":1,"y":2}`; reading also
/// takes whole numbers written as floats (`2.0`).
struct Vector2Int {
    int x = 0;
    int y = 0;

    auto operator<=>(const Vector2Int&) const = default;
};

JsonValue NestToJson(const Vector2Int& value);
/// A member that is not a whole number keeps its value and is reported.
bool NestFromJson(const JsonValue& json, Vector2Int& out, RecordReader& reader);

}  // namespace nest
