#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace nest {

class Object;

/// Fades, tints and locks a whole UI subtree: alpha and tint multiply down the tree, and either
/// switch below turns off what lies under it.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    glm::vec3 tint{1, 1, 1};
    /// Buttons and fields under it can be used (they still block the pointer when not).
    bool interactable = true;
    /// Graphics under it take pointer hits.
    bool blocksRaycasts = true;
    /// Ignores the groups above it.
    bool ignoreParentGroups = false;

    /// Whether the groups on `object` and above it let its controls be used.
    static bool AllowsInteraction(const Object& object);
};

}  // namespace nest
