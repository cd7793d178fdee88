#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace nest {

class RectTransform;
class Text;

// The kit's three kinds of text. Each is made under `parent`, centred in a box of `size`, wraps and
// shrinks to fit that box (never below the theme's smallest size); move it through its Rect().

/// Cocoa text on cream: what a popup or a card says.
Handle<Text> BuildBodyText(RectTransform& parent, const std::string& text, glm::vec2 size);
/// Outlined white text on colour, the outline in `outline` (the darker shade of what lies behind).
Handle<Text> BuildTitleText(RectTransform& parent, const std::string& text, glm::vec2 size,
                            glm::vec4 outline);
/// Small, softer text: hints, terms, a line under a picture.
Handle<Text> BuildCaption(RectTransform& parent, const std::string& text, glm::vec2 size);

}  // namespace nest
