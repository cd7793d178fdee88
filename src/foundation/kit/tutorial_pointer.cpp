/*
 * Builds the tutorial's hand and ring, and animates them as an endless tap. The build step puts
 * both under one root and leaves the ring invisible; the play step then drives the hand's position
 * and scale and the ring's scale and alpha through a looping tween sequence. Both read sizes and
 * timings from the theme, and the sequence needs a pointer whose objects are still alive when it
 * is started.
 */
#include "foundation/kit/tutorial_pointer.h"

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
// Where the fingertip is in the hand's art, as fractions from its bottom-left corner.
constexpr glm::vec2 kFingertip{0.27f, 0.89f};
constexpr float kRingStartScale = 0.35f;
// Each tap: the hand comes down for a quarter of it, lifts while the ring spreads for half, then rests.
constexpr float kPressShare = 0.25f;
// The two shares must not add up to more than 1, because the rest that ends a tap is whatever they
// leave over.
constexpr float kSpreadShare = 0.5f;
constexpr float kPressedScale = 0.92f;  // the hand squashes a little as it presses
}  // namespace

TutorialPointer BuildPointer(RectTransform& parent) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const auto& w = theme.widgets;
    TutorialPointer pointer;
    RectTransform& rect = AddUiChild(parent, "Pointer", glm::vec2(w.ringSize));
    auto& group = rect.GetObject().AddComponent<CanvasGroup>();
    // The hand and ring lie over the very control they point at, so the group lets presses through
    // to it.
    group.blocksRaycasts = false;
    group.interactable = false;
    pointer.root = rect.GetObject();
    pointer.rect = rect;

    RectTransform& ringRect = AddUiChild(rect, "Ring", glm::vec2(w.ringSize));
    // Requested at its fully spread size, so that the ring stays sharp once it has been scaled up
    // by `ringScale`.
    Image& ring = AddPicture(ringRect, "kit/tap_ring", w.ringSize * theme.motion.ringScale);
    ring.color = theme.colors.ring;
    ring.color.a = 0;
    pointer.ring = ring;

    RectTransform& handRect = AddUiChild(rect, "Hand", glm::vec2(w.pointerSize));
    // With the pivot on the fingertip, an anchored position of zero puts the fingertip on the
    // root's centre, and the squash while pressing leaves it there.
    handRect.pivot = kFingertip;
    pointer.hand = AddPicture(handRect, "kit/hand", w.pointerSize);
    return pointer;
}

SequenceRef PlayPointerTap(const TutorialPointer& pointer) {
    App& app = App::Current();
    const Theme& theme = Theme::Get(app);
    const auto& m = theme.motion;
    Tweens& tweens = app.GetTweens();
    Handle<RectTransform> hand = pointer.hand->Rect();
    Handle<Image> ring = pointer.ring;
    const float peak = theme.colors.ring.a;
    const glm::vec2 away{m.pointerTravel, -m.pointerTravel};

    // The outer lambda is used only during this call, but the getter and setter run later with the
    // tween. They therefore hold their own copy of the handle and test it, in case the hand has
    // been destroyed by then.
    auto moveHand = [&](glm::vec2 to, float seconds) {
        return tweens
            .To<glm::vec2>([hand] { return hand ? hand->anchoredPosition : glm::vec2(0); },
                           [hand](glm::vec2 p) {
                               if (hand) hand->anchoredPosition = p;
                           },
                           to, seconds)
            .SetTarget(*hand);
    };
    auto fadeRing = [&](float to, float seconds) {
        return tweens
            .To<float>([ring] { return ring ? ring->color.a : 0.0f; },
                       [ring](float a) {
                           if (ring) ring->color.a = a;
                       },
                       to, seconds)
            .SetTarget(*ring);
    };

    hand->anchoredPosition = away;
    Handle<Object> ringObject = ring->GetObject();
    // With a `pointerTap` of 1.2 seconds the press takes 0.3, the spread 0.6 and the rest the
    // remaining 0.3.
    const float press = m.pointerTap * kPressShare, spread = m.pointerTap * kSpreadShare;
    // Append starts a new step and Join runs alongside the last one. Each round ends with the hand
    // away at full scale and the ring faded out, which is how the next one begins, so the loop
    // shows no jump.
    SequenceRef tap = tweens.Sequence();
    tap.Append(moveHand({0, 0}, press).SetEase(Ease::InQuad))
        .Join(tweens.Scale(hand->GetObject(), kPressedScale, press))
        .AppendCallback([ring, ringObject, peak] {
            // The last round left the ring large and transparent; it is made small and visible
            // again just before it spreads.
            if (ringObject) ringObject->GetTransform().localScale = glm::vec3(kRingStartScale);
            if (ring) ring->color.a = peak;
        })
        .Append(tweens.Scale(ringObject, m.ringScale, spread).SetEase(Ease::OutQuad))
        .Join(fadeRing(0.0f, spread).SetEase(Ease::InQuad))
        .Join(moveHand(away, spread).SetEase(Ease::OutQuad))
        .Join(tweens.Scale(hand->GetObject(), 1.0f, spread))
        .AppendInterval(m.pointerTap - press - spread)
        .SetLoops(-1)
        .SetTarget(*pointer.root);
    return tap;
}

}  // namespace nest
