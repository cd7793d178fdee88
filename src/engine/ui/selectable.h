#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace nest {

class CanvasGroup;
class RectTransform;

/// Base of the controls a press acts on (buttons, switches): whether it can be used, and the
/// pressed look, in which the visual sinks by a few units and darkens while the pointer holds it
/// and is over it. Haptics and sounds hang on OnPressed.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    /// The part that sinks (a button's face above its darker lip); empty: the control itself
    /// darkens in place.
    Handle<RectTransform> visual;
    float pressDepth = 8.0f;
    glm::vec3 pressedTint{0.85f, 0.85f, 0.85f};

    /// Raised when a press lands on it while it can be used.
    Event<> OnPressed;

    /// Interactable, enabled and active, and allowed by the canvas groups above.
    bool IsInteractable() const;
    /// Showing the pressed look.
    bool IsHeld() const { return sunk_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void UpdateLook();

    bool pressed_ = false;
    bool over_ = false;
    int pointer_ = -1;
    bool sunk_ = false;
    Handle<CanvasGroup> tintGroup_;
    glm::vec3 savedTint_{1, 1, 1};
};

}  // namespace nest
