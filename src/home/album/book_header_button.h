#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class Object;
class Text;

/// One of the album's tab headers: shows whether it is the chosen tab and carries its attention mark.
class BookHeaderButton : public Component {
public:
    Handle<nest::Button> Button;
    /// Optional: a header without one ignores mark requests.
    Handle<Object> Attention;
    /// The chosen look.
    Handle<Object> ButtonActive;
    Handle<Text> Title;
    std::string TitleLocalization;

    void Select();
    void Deselect();
    void ToggleAttention(bool shown);
};

}  // namespace nest
