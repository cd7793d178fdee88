/*
 * Plays the optional second logo and then loads the next scene. SecondLogo turns elapsed time into
 * a 0..1 position, EvaluateAlpha maps that to an opacity, and SetSecondLogoAlpha applies it to the
 * image and its group.
 */
#include "foundation/startup/logo_manager.h"

#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace nest {

void LogoManager::StartSecondLogo() {
    if (useSecondLogo && secondLogoImage)
        StartRoutine(SecondLogo());
    else
        LoadNextScene();
}

float LogoManager::EvaluateAlpha(float t) const {
    // An empty curve means fully opaque throughout.
    if (logoAlphaCurve.empty()) return 1.0f;
    if (t <= logoAlphaCurve.front().x) return logoAlphaCurve.front().y;
    for (std::size_t i = 1; i < logoAlphaCurve.size(); ++i) {
        const glm::vec2 a = logoAlphaCurve[i - 1], b = logoAlphaCurve[i];
        // Uses the first segment that ends at or after `t`, so keys must be in rising time order.
        // With the default curve, 0.15 lies halfway between the keys at 0 and 0.3 and gives 0.5.
        if (t <= b.x) return b.x > a.x ? glm::mix(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
    }
    return logoAlphaCurve.back().y;
}

Routine<> LogoManager::SecondLogo() {
    float t = 0.0f;
    secondLogoImage->color = glm::vec4(1.0f);
    // A length of zero skips the loop, which also avoids dividing by it.
    while (t < secondLogoLength) {
        SetSecondLogoAlpha(EvaluateAlpha(t / secondLogoLength));
        t += GetApp().GetClock().DeltaTime();
        co_await EndOfFrame();
    }
    // The loop stops short of position 1, so the last key's opacity is set explicitly.
    SetSecondLogoAlpha(EvaluateAlpha(1.0f));
    LoadNextScene();
}

void LogoManager::SetSecondLogoAlpha(float alpha) {
    secondLogoImage->color.a = alpha;
    if (secondLogoGroup) secondLogoGroup->alpha = alpha;
}

void LogoManager::LoadNextScene() {
    GetApp().GetScenes().Load(nextSceneBuildIndex);
}

}  // namespace nest
