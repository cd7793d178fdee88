/*
 * Flies an icon across the canvas and runs the callbacks it carries when it lands. A launch stores
 * its callbacks with `Begin`, shows and places the icon, then starts tweens that scale and move
 * it; the final move ends in `Land`, which shows the original image again, hides the icon and
 * invokes the callbacks. A non-empty `pending_` means a flight is under way, and `OnEnable` uses
 * it to settle one that was cut short.
 */
#include "economy/top_bar/move_to_ui.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace nest {

namespace {

constexpr float kBurstSeconds = 0.2f;
constexpr float kMaxStartDelay = 0.15f;
constexpr float kBurstSpread = 15.0f;
constexpr float kGrowScale = 1.35f;
constexpr float kGrowSeconds = 0.35f;
// Later than `kGrowSeconds`, so in `Explode` the growing tween is done 0.15 s before the shrinking
// one starts and the two do not fight over the scale.
constexpr float kShrinkDelay = 0.5f;
constexpr float kSmallScale = 0.5f;
constexpr float kBoardSpriteSize = 175;
constexpr float kBoardSpriteScale = 0.75f;
constexpr float kLiftDelay = 0.4f;

/// The anchored position that puts `rect`'s pivot on a canvas point, inside an unscaled parent.
glm::vec2 AnchoredFor(const RectTransform& rect, glm::vec2 canvasPoint) {
    const RectTransform* parent = rect.ParentRectTransform();
    const glm::vec2 origin = parent ? parent->CanvasCenter() : glm::vec2(0);
    // A point at (300, 200) in a parent centred on (100, 50) gives (200, 150); without a parent
    // the point is used as it is.
    return canvasPoint - origin;
}

TweenRef MoveTo(RectTransform& rect, glm::vec2 canvasPoint, float duration) {
    // The rect may go away during the flight, so the lambdas hold a handle and test it before each
    // use.
    Handle<RectTransform> target(&rect);
    const glm::vec2 end = AnchoredFor(rect, canvasPoint);
    return App::Current()
        .GetTweens()
        .To<glm::vec2>([target] { return target ? target->anchoredPosition : glm::vec2(0); },
                       [target](glm::vec2 v) {
                           if (target) target->anchoredPosition = v;
                       },
                       end, duration)
        .SetTarget(rect.GetObject());
}

/// A jump of `height` canvas units (one arc) to a canvas point.
TweenRef JumpTo(RectTransform& rect, glm::vec2 canvasPoint, float height, float duration) {
    Handle<RectTransform> target(&rect);
    // The start is fixed at this call, even when a delay is added afterwards, so the rect must
    // already be in place.
    const glm::vec2 start = rect.anchoredPosition;
    const glm::vec2 end = AnchoredFor(rect, canvasPoint);
    return App::Current()
        .GetTweens()
        .To<float>([] { return 0.0f; },
                   [target, start, end, height](float t) {
                       if (!target) return;
                       const glm::vec2 flat = start + (end - start) * t;
                       // The factor 4t(1 - t) is 0 at both ends and 1 halfway: a height of 100
                       // lifts the icon by 75 at t = 0.25 and by 100 at t = 0.5.
                       target->anchoredPosition = flat + glm::vec2(0, height * 4 * t * (1 - t));
                   },
                   1.0f, duration)
        .SetTarget(rect.GetObject());
}

float RandomSign(Random& random) {
    return random.Value() < 0.5f ? -1.0f : 1.0f;
}

}  // namespace

void MoveToUI::OnEnable() {
    // Handing a copy out again ends every handle to it, its own icon's included.
    Icon.Retake();
    // Handed out again while still flying: what its landing owed is settled now, once.
    if (!pending_.empty()) Land(false);
}

// Drops null holders, so `Land` can invoke the rest without a test.
void MoveToUI::Begin(Callbacks callbacks) {
    pending_.clear();
    for (auto& holder : callbacks)
        if (holder) pending_.push_back(std::move(holder));
    // An icon with nothing to run must still count as flying until it lands.
    if (pending_.empty()) pending_.push_back(std::make_shared<MoveToUICallback>());
}

void MoveToUI::Land(bool deactivate) {
    // The callbacks are moved out and run last, after the state is reset, so one that launches
    // this icon again fills a fresh `pending_` and its new flight is not hidden.
    Callbacks landed = std::move(pending_);
    pending_.clear();
    if (org_) org_->GetObject().SetActive(true);
    org_ = {};
    if (deactivate) GetObject().SetActive(false);
    for (const auto& holder : landed) holder->Invoke();
}

// Bursts a short way out from `pos`, then flies to the centre of `org`, which is not hidden
// meanwhile.
void MoveToUI::Explode(Image& org, glm::vec3 pos, float time, Callbacks callbackInfos) {
    Begin(std::move(callbackInfos));
    Object& self = GetObject();
    self.SetActive(true);
    self.GetTransform().localScale = {kSmallScale, kSmallScale, 1};
    auto* rect = self.GetComponent<RectTransform>();
    if (Icon) {
        Icon->SetSprite(org.GetSprite());
        if (auto* orgRect = org.GetObject().GetComponent<RectTransform>())
            if (auto* iconRect = Icon->GetObject().GetComponent<RectTransform>())
                iconRect->SetSize(orgRect->Size());
    }
    org_ = Handle<Image>(&org);
    rect->anchoredPosition = AnchoredFor(*rect, glm::vec2(pos));

    App& app = App::Current();
    Random& random = app.GetRandom();
    Tweens& tweens = app.GetTweens();
    const float d0 = random.Range(0.0f, kMaxStartDelay);
    // One percent of the parent's width. Each axis moves by 1 to 15 of these, either way: at a
    // width of 1080 that is 10.8 to 162 units.
    const float e = rect->ParentRectTransform() ? rect->ParentRectTransform()->Size().x * 0.01f : 10.8f;
    const glm::vec2 burst{RandomSign(random) * random.Range(e, kBurstSpread * e),
                          RandomSign(random) * random.Range(e, kBurstSpread * e)};
    MoveTo(*rect, glm::vec2(pos) + burst, kBurstSeconds).SetDelay(d0);
    Handle<Object> handle(&self);
    tweens.Scale(handle, glm::vec3(kGrowScale, kGrowScale, 1), kGrowSeconds);
    tweens.Scale(handle, glm::vec3(kSmallScale, kSmallScale, 1), time)
        .SetDelay(kShrinkDelay)
        .SetEase(Ease::InSine);

    RectTransform* target = org.GetObject().GetComponent<RectTransform>();
    const glm::vec2 end = target ? target->CanvasCenter() : glm::vec2(pos);
    // The flight starts at least 0.15 s after the burst ends, so the two moves never write the
    // position together. With `d0` = 0.1 the burst runs from 0.1 to 0.3 s and the flight starts
    // between 0.45 and 0.6 s.
    const float flightDelay = d0 + random.Range(0.35f, 0.5f);
    Handle<MoveToUI> me(this);
    MoveTo(*rect, end, time).SetDelay(flightDelay).SetEase(Ease::Linear).OnComplete([me] {
        if (me) me->Land(true);
    });
}

void MoveToUI::RewardSprite(const std::string& sprite, glm::vec3 startPos, glm::vec3 endPos, float time,
                            std::shared_ptr<MoveToUICallback> callbackInfo, Image* orgImage) {
    Begin({std::move(callbackInfo)});
    Object& self = GetObject();
    self.SetActive(true);
    auto* rect = self.GetComponent<RectTransform>();
    if (Icon) Icon->SetSprite(App::Current().GetAssets().GetSprite(sprite, 256));
    // Without `orgImage` the icon keeps the size and scale it already has.
    if (orgImage) {
        if (auto* orgRect = orgImage->GetObject().GetComponent<RectTransform>()) {
            if (Icon)
                if (auto* iconRect = Icon->GetObject().GetComponent<RectTransform>())
                    iconRect->SetSize(orgRect->Size());
            self.GetTransform().localScale = orgRect->GetObject().GetTransform().localScale;
        }
    }
    rect->anchoredPosition = AnchoredFor(*rect, glm::vec2(startPos));
    Handle<Object> handle(&self);
    // Shares duration and ease with the jump below, so the shrinking keeps pace with the flight.
    App::Current()
        .GetTweens()
        .Scale(handle, glm::vec3(kSmallScale, kSmallScale, 1), time)
        .SetEase(Ease::InQuart);
    Handle<MoveToUI> me(this);
    JumpTo(*rect, glm::vec2(endPos), 100, time).SetEase(Ease::InQuart).OnComplete([me] {
        if (me) me->Land(true);
    });
}

void MoveToUI::BoardSprite(const std::string& sprite, glm::vec3 startPos, glm::vec3 endPos, float time,
                           std::shared_ptr<MoveToUICallback> callbackInfo) {
    Begin({std::move(callbackInfo)});
    Object& self = GetObject();
    self.SetActive(true);
    // An earlier flight may have left another scale behind, such as 0.5 after `Explode`.
    self.GetTransform().localScale = glm::vec3(1);
    auto* rect = self.GetComponent<RectTransform>();
    if (Icon) {
        Icon->SetSprite(App::Current().GetAssets().GetSprite(sprite, 256));
        if (auto* iconRect = Icon->GetObject().GetComponent<RectTransform>())
            iconRect->SetSize({kBoardSpriteSize, kBoardSpriteSize});
    }
    rect->anchoredPosition = AnchoredFor(*rect, glm::vec2(startPos));
    Handle<Object> handle(&self);
    App::Current().GetTweens().Scale(handle, glm::vec3(kBoardSpriteScale, kBoardSpriteScale, 1), time);
    Handle<MoveToUI> me(this);
    JumpTo(*rect, glm::vec2(endPos), 100, time).OnComplete([me] {
        if (me) me->Land(true);
    });
}

void MoveToUI::Setup(Image& org, glm::vec3 pos, float time) {
    // No callbacks are carried: landing only brings back `org`, which is hidden while the icon
    // stands in for it.
    Begin({});
    Object& self = GetObject();
    self.SetActive(true);
    self.GetTransform().localScale = glm::vec3(1);
    org.GetObject().SetActive(false);
    org_ = Handle<Image>(&org);
    auto* rect = self.GetComponent<RectTransform>();
    auto* orgRect = org.GetObject().GetComponent<RectTransform>();
    if (Icon) {
        Icon->SetSprite(org.GetSprite());
        if (orgRect)
            if (auto* iconRect = Icon->GetObject().GetComponent<RectTransform>())
                iconRect->SetSize(orgRect->Size());
    }
    if (orgRect) rect->anchoredPosition = AnchoredFor(*rect, orgRect->CanvasCenter());
    Handle<Object> handle(&self);
    App::Current().GetTweens().Scale(handle, glm::vec3(kGrowScale, kGrowScale, 1), kGrowSeconds);
    Handle<MoveToUI> me(this);
    // The icon grows in place for 0.35 s and takes off at 0.4 s, already at full scale.
    JumpTo(*rect, glm::vec2(pos), 100, time).SetDelay(kLiftDelay).SetEase(Ease::Linear).OnComplete([me] {
        if (me) me->Land(true);
    });
}

}  // namespace nest
