#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace nest {

class Button;
class RoundedRect;
class Text;

/// The pieces the ad screens are built of, in the game's look: cream panels, cocoa text, chunky
/// buttons with a darker lip. Positions and sizes are canvas units of a 1080-wide screen.
namespace ad_widgets {

inline constexpr glm::vec4 kCream{1.0f, 0.965f, 0.90f, 1.0f};
inline constexpr glm::vec4 kCocoa{0.42f, 0.24f, 0.15f, 1.0f};
inline constexpr glm::vec4 kCaramel{0.80f, 0.56f, 0.34f, 1.0f};
inline constexpr glm::vec4 kGreen{0.40f, 0.78f, 0.30f, 1.0f};
inline constexpr glm::vec4 kGreenLip{0.22f, 0.55f, 0.17f, 1.0f};
inline constexpr glm::vec4 kRed{0.93f, 0.33f, 0.29f, 1.0f};
inline constexpr glm::vec4 kRedLip{0.66f, 0.17f, 0.15f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

/// The root of a screen drawn over the whole game at `sortOrder`, with a backdrop of `dim` that takes
/// every tap meant for the game below.
Object& Overlay(Object& parent, const std::string& name, int sortOrder, const std::string& backdropName,
                glm::vec4 dim);
/// A child placed by its anchor (a fraction of the parent) and its offset from it.
Object& Place(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
/// A rounded shape on `object`.
RoundedRect& Shape(Object& object, glm::vec4 color, float radius, float border = 0,
                   glm::vec4 borderColor = kCocoa);
/// A label filling `object`, shrinking to fit; white text gets a cocoa outline.
Text& Label(Object& object, const std::string& text, float size, glm::vec4 color = kCocoa);
/// A chunky button: a lip, a face that sinks when pressed, and its label.
Button& ChunkyButton(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                     glm::vec2 size, glm::vec4 face, glm::vec4 lip, const std::string& label,
                     float labelSize);

}  // namespace ad_widgets
}  // namespace nest
