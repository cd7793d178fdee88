#pragma once

#include <glm/glm.hpp>

namespace nest {

class DrawList;
class FontLibrary;
class TextLayout;

/// Where a layout's box lands on the screen: the pixel of its top-left corner and the pixels that
/// one box unit spans to the right and downwards (rotation and scale included).
struct TextFrame {
    glm::vec2 origin{0, 0};
    glm::vec2 right{1, 0};
    glm::vec2 down{0, 1};
};

/// The colours and effects a layout is drawn with. The text colour's alpha fades everything,
/// outline, emoji and sprites included; `tint` and `alpha` come from the canvas above.
struct TextPaint {
    glm::vec4 color{1, 1, 1, 1};  // where no tag gives one
    glm::vec4 outlineColor{0, 0, 0, 1};
    float outlineWidth = 0.0f;  // box units
    /// Items from this character on are not drawn (the typewriter); below 0: all are.
    int maxVisibleCharacters = -1;
    glm::vec3 tint{1, 1, 1};
    float alpha = 1.0f;
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};
};

/// Adds a layout's quads to `list`: every outline first, then glyphs and sprites in reading order,
/// so that quads on one atlas page follow each other and batch.
void DrawTextLayout(const TextLayout& layout, FontLibrary& fonts, const TextFrame& frame,
                    const TextPaint& paint, DrawList& list);

}  // namespace nest
