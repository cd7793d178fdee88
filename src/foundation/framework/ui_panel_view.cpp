/*
 * Fades a panel through its CanvasGroup's alpha and switches its Canvas around the fade. Start
 * fills both handles and takes the first state from the canvas, so Show and Hide have nothing to
 * work on before it has run. The state flips as a fade begins, not as it ends, so a second Show
 * during the first one's fade or delay returns at once and raises no second event.
 */
#include "foundation/framework/ui_panel_view.h"

#include "engine/core/app.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace nest {

void UIPanelView::Start() {
    cg = Handle<CanvasGroup>(GetComponent<CanvasGroup>());
    canvas = Handle<Canvas>(GetComponent<Canvas>());
    isVisible = canvas && canvas->Enabled();
}

void UIPanelView::Show(float duration, float delay) {
    if (isVisible) return;
    isVisible = true;
    if (canvas) canvas->SetEnabled(true);
    Fade(1.0f, duration, delay, [this] {
        EnableInteraction();
        OnPanelShow();
    });
}

void UIPanelView::Hide(float duration, float delay) {
    if (!isVisible) return;
    isVisible = false;
    DisableInteraction();
    Fade(0.0f, duration, delay, [this] {
        // The canvas stays enabled until the fade is done, or the panel would vanish at once.
        if (canvas) canvas->SetEnabled(false);
        OnPanelHide();
    });
}

void UIPanelView::Fade(float alpha, float duration, float delay, std::function<void()> done) {
    // The lambdas hold their own handle and test it at every step, so a group destroyed during the
    // fade is passed over.
    Handle<CanvasGroup> group = cg;
    GetApp()
        .GetTweens()
        .To<float>([group] { return group ? group->alpha : 0.0f; },
                   [group](float a) {
                       if (group) group->alpha = a;
                   },
                   alpha, duration)
        .SetDelay(delay)
        .SetTarget(*this)
        .OnComplete(std::move(done));
}

void UIPanelView::DisableInteraction() {
    if (cg) cg->blocksRaycasts = false;
}

void UIPanelView::EnableInteraction() {
    if (cg) cg->blocksRaycasts = true;
}

}  // namespace nest
