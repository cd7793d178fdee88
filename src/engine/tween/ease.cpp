/*
 * Maps linear progress to eased progress, one curve for each Ease value. EaseValue settles both
 * ends itself, hands most curves to tweeny and works out linear and the back family here. It keeps
 * no state, so calls may come in any order.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

namespace nest {

namespace {
// The back curves take their overshoot from the caller, which the library's fixed ones cannot.
float BackIn(float t, float s) {
    // Dips below 0 before rising: with s = 1.70158, t = 0.5 gives 0.25 * (1.35079 - 1.70158),
    // about -0.088.
    return t * t * ((s + 1) * t - s);
}
float BackOut(float t, float s) {
    // This is 1 - BackIn(1 - t), so the swing comes past 1 near the end instead.
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float BackInOut(float t, float s) {
    // The halves meet at 0.5 for any k, but must share it for their slopes to match there.
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2 * t;
        return 0.5f * u * u * ((k + 1) * u - k);
    }
    const float u = 2 * t - 2;
    return 0.5f * (u * u * ((k + 1) * u + k) + 2);
}
}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    // Answered before the switch, so that the ends are exact for every curve and input outside [0,
    // 1] is held to them.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            // Run from 0 to 1, the library's curve yields the progress itself, here and below.
            return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart:
            return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart:
            return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart:
            return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            return BackIn(t, overshoot);
        case Ease::OutBack:
            return BackOut(t, overshoot);
        case Ease::InOutBack:
            return BackInOut(t, overshoot);
        case Ease::InElastic:
            return E::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic:
            return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic:
            return E::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce:
            return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce:
            return E::bounceInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo:
            return E::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutExpo:
            return E::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo:
            return E::exponentialInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value that is no enumerator, which then plays as linear.
    return t;
}

}  // namespace nest
