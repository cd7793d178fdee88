#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_ref.h"

namespace nest {

class Canvas;
class ScrollView;
class Tweens;

/// Plays a screen element's entry animation each time it is enabled, and its "Intro" tweens while
/// the canvas it follows is shown.
class DOTweenControl : public Component {
public:
    enum class FromPosition { Top = 0, Bottom = 1, Left = 2, Right = 3, InPlace = 4, none = 5 };
    enum class DecorAppear { none = 0, Scale = 1 };
    static constexpr float kSlideDistance = 500.0f;
    static constexpr float kScrollCalmSeconds = 0.25f;

    Handle<Canvas> canvasTrigger;
    FromPosition from = FromPosition::none;
    DecorAppear decorType = DecorAppear::none;
    Handle<ScrollView> scroll;
    bool taskCard = false;
    /// The element's "Intro" tweens, made once (paused and kept) when it wakes.
    std::vector<std::function<TweenRef(Tweens&, Handle<Object>)>> intro;

    /// Grows the element from nothing when it is a decor piece that appears by scaling.
    void Selected();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void PlayIntro();
    void RewindIntro();

    glm::vec3 startScale{1.0f};
    glm::vec2 restPosition_{0.0f};  // where the layout put it; slides end there
    std::vector<TweenRef> introTweens_;
    float hiddenFor_ = 0.0f;
};

}  // namespace nest
