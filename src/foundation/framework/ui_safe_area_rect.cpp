/*
 * Measures the screen's height against its width and shrinks the component's rectangle by a top
 * and a bottom inset when the screen is tall. The measured ratio is shared across the app: each
 * Format overwrites it, and CanShowAds reads it, so that answer is false until some instance has
 * formatted.
 */
#include "foundation/framework/ui_safe_area_rect.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace nest {

namespace {
struct ScreenShape {
    float lastScreenSize = 0.0f;
};
ScreenShape& Shape() {
    return App::Current().Static<ScreenShape>();
}
}  // namespace

void UISafeAreaRect::Awake() {
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    if (canvas) canvasRect = Handle<RectTransform>(canvas->RootCanvas().GetComponent<RectTransform>());
    selfRect = Handle<RectTransform>(GetComponent<RectTransform>());
}

void UISafeAreaRect::Start() {
    Format();
}

void UISafeAreaRect::Format() {
    const glm::vec2 screen = GetApp().ScreenSize();
    Shape().lastScreenSize = screen.y / screen.x;
    float topInset = 0.0f, bottomInset = 0.0f;
    // A 1080 by 1920 screen gives 1.78 and gets no insets; 1080 by 2340 gives 2.17 and does.
    if (Shape().lastScreenSize >= kTallScreen && canvasRect) {
        const glm::vec2 canvas = canvasRect->Size();
        if (top) topInset = canvas.x * kTopInsetOfWidth;  // the canvas width, as on the devices measured
        if (bottom) bottomInset = canvas.y * offset;
    }
    topInset_ = topInset;
    bottomInset_ = bottomInset;
    if (!selfRect) return;
    selfRect->SetAnchors({0, 0}, {1, 1});
    // With a canvas of 1080 by 2340 and both sides on, the insets are 97.2 and 81.9: the height
    // shrinks by 179.1 and the centre moves down by 7.65, which for a centred pivot puts each edge
    // at its inset.
    selfRect->sizeDelta = {0, -(topInset + bottomInset)};
    selfRect->anchoredPosition = {0, -(topInset - bottomInset) / 2.0f};
}

bool UISafeAreaRect::CanShowAds() {
    return Shape().lastScreenSize >= kTallScreen;
}

float UISafeAreaRect::LastScreenSize() {
    return Shape().lastScreenSize;
}

}  // namespace nest
