#pragma once

#include <string>

#include "engine/core/handle.h"

namespace nest {

class Object;
class RectTransform;
class RoundedRect;
class Text;

/// A rounded track with a golden bar growing from its left end and a label over both.
struct ProgressBar {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<RoundedRect> track;
    Handle<RectTransform> fillRect;
    Handle<RoundedRect> fill;
    Handle<Text> label;
};

/// Builds one under `parent`, centred, `width` wide, filled to `fraction`.
ProgressBar BuildProgressBar(RectTransform& parent, float width, float fraction, const std::string& label);
/// Fills it to `fraction` (clamped to 0..1); a sliver keeps its round ends, and none hides the bar.
void SetProgress(const ProgressBar& bar, float fraction);

}  // namespace nest
