/*
 * Puts a pointing hand and a screen dimmer on canvas points, and builds both as inactive children
 * of a UI parent. A show call activates the object and converts the point into the parent's local
 * space; the hand then starts a tap or an endless slide. Both motions use one pointer, so whatever
 * ran before is killed first. The dimmer moves only its window, and the dark bands, being the
 * window's children, travel with it.
 */
#include "tutorials/display/tutorial_pointers.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {
// The window of the mask: wide enough for a piece, a task card or a button with room around it.
constexpr float kHoleSize = 380;
// The dimmed bands around the window reach this far, past any screen.
constexpr float kReach = 8000;
constexpr float kMaskAlpha = 0.62f;

CanvasGroup& IgnoreTaps(Object& object) {
    auto& group = object.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    return group;
}
}  // namespace

// The parent's canvas matrix maps its local space to the canvas, so its inverse brings the point
// back; w = 1 lets the translation count. With an unrotated, unscaled parent whose origin lies at
// canvas (100, 50), the point (300, 80) becomes local (200, 30). Without a parent the point is
// used unchanged.
void PlaceAtCanvasPoint(RectTransform& rect, glm::vec2 canvasPoint) {
    RectTransform* parent = rect.ParentRectTransform();
    glm::vec2 local = canvasPoint;
    if (parent) {
        const glm::mat4 toCanvas = parent->CanvasMatrix();
        local = glm::vec2(glm::inverse(toCanvas) * glm::vec4(canvasPoint, 0.0f, 1.0f));
        // anchoredPosition counts from the anchors. Both go on the parent's pivot, the origin of
        // its local space, so that the local point can be assigned as it is.
        rect.anchorMin = rect.anchorMax = parent->pivot;
    }
    rect.anchoredPosition = local;
}

void TutorialFinger::ShowTap(glm::vec2 canvasPoint) {
    Stop();
    from_ = to_ = canvasPoint;
    drags_ = false;
    GetObject().SetActive(true);
    PlaceAtCanvasPoint(*pointer.rect, canvasPoint);
    tap_ = PlayPointerTap(pointer);
}

void TutorialFinger::ShowDrag(glm::vec2 from, glm::vec2 to) {
    Stop();
    from_ = from;
    to_ = to;
    drags_ = true;
    GetObject().SetActive(true);
    RectTransform& rect = *pointer.rect;
    PlaceAtCanvasPoint(rect, from);
    const glm::vec2 start = rect.anchoredPosition;
    // Converting `to` moves the rect, so the start is kept and put back before the slide begins.
    PlaceAtCanvasPoint(rect, to);
    const glm::vec2 end = rect.anchoredPosition;
    rect.anchoredPosition = start;
    // Clears an offset that an interrupted tap may have left on the hand inside the pointer.
    pointer.hand->Rect().anchoredPosition = {0, 0};
    // The tween loops without end, so it holds a handle and does nothing once the rect is gone.
    Handle<RectTransform> moved(&rect);
    slide_ = GetApp()
                 .GetTweens()
                 .To<glm::vec2>([moved] { return moved ? moved->anchoredPosition : glm::vec2(0); },
                                [moved](glm::vec2 p) {
                                    if (moved) moved->anchoredPosition = p;
                                },
                                end, kDragSeconds)
                 .SetEase(Ease::OutSine)
                 .SetDelay(kDragDelay)
                 .SetLoops(-1, LoopType::Restart)
                 .SetTarget(GetObject());
}

void TutorialFinger::Hide() {
    Stop();
    GetObject().SetActive(false);
}

bool TutorialFinger::Showing() const {
    return GetObject().ActiveInHierarchy();
}

void TutorialFinger::Stop() {
    tap_.Kill();
    slide_.Kill();
}

void TutorialMask::ShowAt(glm::vec2 canvasPoint) {
    GetObject().SetActive(true);
    if (hole) PlaceAtCanvasPoint(*hole, canvasPoint);
}

void TutorialMask::Hide() {
    GetObject().SetActive(false);
}

TutorialFinger& BuildTutorialFinger(RectTransform& parent) {
    RectTransform& rect = AddUiChild(parent, "TutorialFinger", {0, 0});
    IgnoreTaps(rect.GetObject());
    auto& finger = rect.GetObject().AddComponent<TutorialFinger>();
    finger.pointer = BuildPointer(rect);
    rect.GetObject().SetActive(false);
    return finger;
}

TutorialMask& BuildTutorialMask(RectTransform& parent) {
    const Theme& theme = Theme::Get(parent.GetApp());
    glm::vec4 dim = theme.colors.dim;
    dim.a = kMaskAlpha;

    RectTransform& rect = AddStretchedChild(parent, "TutorialBlackoutMask");
    IgnoreTaps(rect.GetObject());
    // The window, and four bands that meet its edges and reach past the screen's.
    RectTransform& hole = AddUiChild(rect, "Hole", glm::vec2(kHoleSize));
    Image& window = AddPicture(hole, "kit/spotlight", kHoleSize);
    window.color = dim;
    const float half = kHoleSize * 0.5f;
    // With half = 190, Above is centred at 190 + 4000 = 4190 and runs from 190 to 8190. Left and
    // Right are only as tall as the window, 380, so they meet Above and Below without overlapping;
    // an overlap would dim twice.
    const struct {
        const char* name;
        glm::vec2 size, offset;
    } bands[] = {
        {"Above", {kReach * 2, kReach}, {0, half + kReach * 0.5f}},
        {"Below", {kReach * 2, kReach}, {0, -half - kReach * 0.5f}},
        {"Left", {kReach, kHoleSize}, {-half - kReach * 0.5f, 0}},
        {"Right", {kReach, kHoleSize}, {half + kReach * 0.5f, 0}},
    };
    for (const auto& band : bands) {
        RectTransform& part = AddUiChild(hole, band.name, band.size);
        part.anchoredPosition = band.offset;
        auto& fill = part.GetObject().AddComponent<Image>();
        fill.color = dim;
        fill.raycastTarget = false;
    }
    auto& mask = rect.GetObject().AddComponent<TutorialMask>();
    mask.hole = hole;
    rect.GetObject().SetActive(false);
    return mask;
}

}  // namespace nest
