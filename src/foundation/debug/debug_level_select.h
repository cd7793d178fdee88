#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/kit/kit_button.h"

namespace nest {

class RectTransform;

/// The debug screen's list of rooms: a tap on one ages the player up into it, from the room before
/// it, with the whole new-room sequence.
class DebugLevelSelect : public Component {
public:
    bool Populated = false;
    /// Builds one room's button under the list; its label is given the room's name.
    std::function<KitButton(RectTransform& parent)> LevelButton;
    Handle<RectTransform> ButtonParent;

    /// Shows the list, made on first use with one button per room in order.
    void Show();
    /// Jumps into room `id`. No age-up leads into the first room, so its button stays greyed.
    void LevelButtonOnClick(int id);
};

}  // namespace nest
