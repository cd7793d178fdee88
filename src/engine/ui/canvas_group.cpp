/*
 * Decides whether controls may be used by walking up the groups above them.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace nest {

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        const auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        // Tested before ignoreParentGroups, so a group's own lock still counts.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace nest
