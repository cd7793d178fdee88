#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace nest {

class Canvas;
class CanvasGroup;

/// A sub-panel of a screen that fades in and out. Input is blocked from the start of a hide until
/// the end of the next show's fade.
class UIPanelView : public Component {
public:
    Event<> OnPanelShow;
    Event<> OnPanelHide;

    virtual void Show(float duration, float delay);
    virtual void Hide(float duration, float delay);
    void DisableInteraction();
    void EnableInteraction();
    bool IsVisible() const { return isVisible; }

protected:
    void Start() override;

    Handle<CanvasGroup> cg;
    Handle<Canvas> canvas;
    bool isVisible = false;

private:
    void Fade(float alpha, float duration, float delay, std::function<void()> done);
};

}  // namespace nest
