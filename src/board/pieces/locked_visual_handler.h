#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "foundation/records/lock_state.h"

namespace nest {

class Animator;
class Object;
class SpriteRenderer;

/// The pooled overlay of a locked piece: a web over it, a lock in its place, or a bubble with the
/// piece's picture inside.
class LockedVisualHandler : public Component {
public:
    Handle<Object> WebIcon;
    Handle<Object> LockedIcon;
    /// Carries an animator whose flag "isBubble" is set while shown.
    Handle<Object> BubbleIcon;
    /// The piece's picture inside the bubble.
    Handle<SpriteRenderer> BubbleTempIcon;
    /// Tint of a webbed piece's picture.
    glm::vec4 LockedColor{0.95f, 0.94f, 1.0f, 1.0f};

    /// Shows the drawing of `state` (web; lock for `Blocked` and `Progress`; bubble around `icon`).
    /// `level` is not used.
    void ShowVisuals(LockState state, int level, const Sprite& icon);
    /// Deactivates the overlay and returns it to the board's `Locked` pool, under the pool.
    void Hide();

private:
    void Clear();
};

}  // namespace nest
