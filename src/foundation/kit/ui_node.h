#pragma once

#include <string>

#include <glm/glm.hpp>

namespace nest {

class Image;
class RectTransform;
class RoundedRect;
class Text;
struct ButtonColors;
struct Theme;

// The few steps every widget of the kit is made of.

/// A new child object of `parent` with a RectTransform, centred, of `size`.
RectTransform& AddUiChild(RectTransform& parent, std::string name, glm::vec2 size = {100, 100});
/// A new child of `size` anchored to the `corner` of `parent` (0..1 on each axis), its own pivot on
/// that corner, `offset` from it.
RectTransform& AddCornerChild(RectTransform& parent, std::string name, glm::vec2 corner, glm::vec2 offset,
                              glm::vec2 size);
/// A new child stretched over `parent` with these insets (left, bottom, right, top).
RectTransform& AddStretchedChild(RectTransform& parent, std::string name, glm::vec4 insets = {0, 0, 0, 0});

/// A rounded shape that takes no taps: the parts of panels, pills and bars.
RoundedRect& AddShape(RectTransform& rect, glm::vec4 color, float radius, float borderWidth = 0,
                      glm::vec4 borderColor = {0, 0, 0, 0});

/// How far a raised shape stands off what lies under it.
enum class Lift { Control, Panel };
/// A rounded shape on a soft rounded shadow, both stretched over `rect` as its first children, so
/// that whatever is added to `rect` afterwards lies on top. The shape takes the taps.
RoundedRect& AddRaisedShape(RectTransform& rect, Lift lift, glm::vec4 color, float radius,
                            float borderWidth = 0, glm::vec4 borderColor = {0, 0, 0, 0});
/// The height a one-line label of `size` needs, outline included, to show at full size.
float LineHeight(float size, float outlineWidth = 0);
/// A sprite by name, kept in shape inside the rectangle and drawn sharp for `units` on its longer side;
/// takes no taps.
Image& AddPicture(RectTransform& rect, const std::string& sprite, float units);
/// Gives a picture made by `AddPicture` another sprite, drawn sharp for `units`.
void ShowPicture(Image& image, const std::string& sprite, float units);
/// Art sliced in nine (a ribbon, a frame) whose ends keep their shape at `height` units tall while the
/// middle stretches; takes no taps.
Image& AddSlicedArt(RectTransform& rect, const std::string& sprite, float height);
/// A label that shrinks to fit its rectangle (never below the theme's smallest size) and takes no
/// taps; outlined when `outlineWidth` is above 0 and the outline is not transparent.
Text& AddLabel(RectTransform& rect, const std::string& text, float size, glm::vec4 color,
               float outlineWidth = 0, glm::vec4 outlineColor = {0, 0, 0, 0});

}  // namespace nest
