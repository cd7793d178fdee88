#pragma once

namespace nest {

/// The shape of a tween's progress over time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InExpo,
    OutExpo,
    InOutExpo,
};

/// How far the back curves swing past their ends unless a tween asks for another amount.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Eased progress for linear progress `t` in [0, 1]: exactly 0 at 0 and exactly 1 at 1; back and
/// elastic curves leave [0, 1] in between. `overshoot` shapes the back curves only.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace nest
