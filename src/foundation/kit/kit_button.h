#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "foundation/kit/theme.h"

namespace nest {

class Button;
class Image;
class Object;
class RectTransform;
class RoundedRect;
class Text;

/// What a chunky button says by its colour: green goes on, blue plays a video, purple spends gems,
/// red closes; cream is for everything quieter.
enum class ButtonStyle { Green, Blue, Purple, Red, Cream };

const ButtonColors& ColorsOf(const Theme& theme, ButtonStyle style);

struct ButtonSpec {
    ButtonStyle style = ButtonStyle::Green;
    std::string label;
    /// A sprite shown left of the label (alone and centred when there is no label); empty: none.
    std::string icon;
    /// Width 0: as wide as the label asks (at least the theme's smallest width); height 0: the theme's.
    glm::vec2 size{0, 0};
    /// A circle as wide as the size's width (the close button, small round icon buttons).
    bool round = false;
};

/// A built button. `face` is what sinks onto the lip while the button is held; the label and icon
/// ride on it.
struct KitButton {
    Handle<Object> root;
    Handle<RectTransform> rect;
    Handle<Button> button;
    Handle<RoundedRect> lip;  // drawn with the outline round the whole button
    Handle<RectTransform> face;
    Handle<RoundedRect> faceFill;
    Handle<RoundedRect> gloss;
    Handle<Image> icon;  // empty without one
    Handle<Text> label;  // empty without one
    ButtonColors colors;

    /// Watches its parts again after the pooled copy that holds it was handed out anew.
    void Retake();
};

/// Builds a button under `parent`, centred in it (move it through `rect`). A click punches it.
KitButton BuildButton(RectTransform& parent, const ButtonSpec& spec);
/// Blue, with the play icon: the player watches a video for what it says.
KitButton BuildVideoButton(RectTransform& parent, const std::string& label, glm::vec2 size = {0, 0});
/// Purple, with a gem and the price.
KitButton BuildGemButton(RectTransform& parent, const std::string& price, glm::vec2 size = {0, 0});
/// The red circle with a cross.
KitButton BuildCloseButton(RectTransform& parent);

/// Greys the button out and stops it taking presses, or brings its colours back.
void SetButtonEnabled(const KitButton& button, bool enabled);
/// Paints the button in other colours (a selected tab), keeping `button.colors` for enabling.
void PaintButton(const KitButton& button, const ButtonColors& colors);

}  // namespace nest
