#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace nest {

class Image;
class Object;
class RectTransform;
class Text;

/// A clock and the time left beside it; the caller writes the text each second.
struct CountdownLabel {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<Image> icon;
    Handle<Text> text;
};

/// Builds one under `parent`, centred, of `size`. `onColour`: white outlined text (on a header or a
/// coloured plate) in place of cocoa on cream.
CountdownLabel BuildCountdownLabel(RectTransform& parent, glm::vec2 size, const std::string& text,
                                   bool onColour = false, const std::string& icon = "kit/clock");

}  // namespace nest
