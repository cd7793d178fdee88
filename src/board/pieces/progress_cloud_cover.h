#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_ref.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/records/vector2_int.h"

namespace nest {

class Collider;
class Object;
class SpriteRenderer;

/// A cloud over a group of `Progress` pieces that the player opens with a tap once old enough; the
/// pieces under it then become webbed.
class ProgressCloudCover : public Component, public IPointerDownHandler {
public:
    /// Shows `AgeToUnlock`; its parent carries the age label.
    Handle<Object> AgeUnlockText;
    int AgeToUnlock = 0;
    /// Tiles (x, y) of the covered pieces.
    std::vector<Vector2Int> PiecesToUnlock;
    Handle<nest::Collider> Collider;
    Handle<SpriteRenderer> Renderer;
    /// The tap prompt.
    Handle<Object> TapText;
    TweenRef ShakeTween;
    TweenRef TapTextTween;
    TweenRef BounceTween;

    void CheckIfUnlocked();
    void LevelUpCheck();
    void UnlockCloud();
    void OnPointerDown(PointerEventData& data) override;

protected:
    void Start() override;

private:
    static int Age();
    bool shaking_ = false;
};

}  // namespace nest
