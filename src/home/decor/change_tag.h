#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class UpgradeData;

/// The round brush badge of change-decor mode over an upgrade that has styles, kept over the
/// upgrade's tag point as the camera moves; a tap opens the style panel for it. Pooled: a copy is
/// bound to one upgrade at a time.
class ChangeTag : public Component {
public:
    /// The ring in the UI pool; as many as the largest room has upgrades.
    static constexpr const char* kPoolTag = "ChangeTag";
    /// The button's object is named this followed by the upgrade object's name while bound.
    static constexpr const char* kButtonPrefix = "ChangeTag_";
    static constexpr float kShowDelay = 0.25f;
    static constexpr float kPopScale = 1.35f;
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kSettleSeconds = 0.1f;

    Handle<nest::Button> Button;
    Handle<UpgradeData> _CachedData;

    /// Binds `data`, its tap opening the style panel; the tag waits at scale zero until shown.
    void Setup(UpgradeData& data);
    /// Pops the tag in after a short delay.
    void Show();
    /// Shrinks the tag to nothing at once.
    void HideUI();
    void OpenUpgradePanel();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    /// Over the screen point of the upgrade's tag point, seen by the home camera.
    void Place();
};

}  // namespace nest
