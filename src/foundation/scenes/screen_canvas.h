#pragma once

#include <string>

namespace nest {

class Object;
class RectTransform;

/// A screen's own canvas under `parent`: laid out for 1080 units across, drawn at `sortOrder`, and
/// off until the screen opens when `enabled` is false. Returns its rectangle to build the widgets in.
RectTransform& AddScreenCanvas(Object& parent, std::string name, int sortOrder, bool enabled = false);

}  // namespace nest
