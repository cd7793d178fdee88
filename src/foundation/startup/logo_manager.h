#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

class CanvasGroup;
class Image;

/// The logo scene: once the first logo's animation ends, fades a second logo in and out (when
/// there is one) and loads the next scene.
class LogoManager : public Component {
public:
    int nextSceneBuildIndex = 1;
    float secondLogoLength = 1.5f;
    Handle<Image> secondLogoImage;
    /// Whatever goes with the second logo (its name) follows its opacity; optional.
    Handle<CanvasGroup> secondLogoGroup;
    /// The second logo's opacity over normalized time 0..1: keys of (time, opacity), joined linearly.
    std::vector<glm::vec2> logoAlphaCurve{{0.0f, 0.0f}, {0.3f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}};
    bool useSecondLogo = true;

    /// Called when the first logo's animation ends.
    void StartSecondLogo();
    /// The curve's value at `t` (clamped to its first and last keys).
    float EvaluateAlpha(float t) const;

private:
    Routine<> SecondLogo();
    void SetSecondLogoAlpha(float alpha);
    void LoadNextScene();
};

}  // namespace nest
