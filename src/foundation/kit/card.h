#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace nest {

class Object;
class RectTransform;
class RoundedRect;
class Text;

/// A cream card with a coloured header plate and a body below it: offers, requests, rewards.
struct Card {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<RoundedRect> shape;
    Handle<RoundedRect> header;
    Handle<Text> title;
    Handle<RectTransform> body;
};

/// Builds one under `parent`, centred, of `size`; the header takes the theme's colour unless given one.
Card BuildCard(RectTransform& parent, glm::vec2 size, const std::string& title,
               glm::vec4 headerColor = {0, 0, 0, 0});

}  // namespace nest
