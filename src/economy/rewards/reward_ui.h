#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class Image;
class Object;
class RectTransform;
class Text;

/// The reward stack's button: the top piece's picture on a pile that grows with the count, and the
/// count; a tap places the top piece on the board.
class RewardUI : public Component {
public:
    Handle<Text> RewardCountText;
    Handle<nest::Button> Button;
    Handle<Image> Icon;
    Handle<RectTransform> Rays;
    /// Piles of 1, 2, and 3 or more.
    std::array<Handle<Object>, 3> photo;
    /// What hides when the stack is empty (the button and its decoration).
    Handle<Object> Root;
    /// A tap is being animated.
    bool Animating = false;

    void ToggleButton(bool enabled);
    void UpdateUI();
    void OnClick();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace nest
