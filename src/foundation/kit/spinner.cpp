/*
 * Shows a theme-sized ring picture and starts one endless rotation tween on its object, so the
 * caller has nothing to update.
 */
#include "foundation/kit/spinner.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

// Each loop is a full turn of -360 degrees, ending where the next begins; linear easing keeps the
// speed even, so the join does not show.
Spinner BuildSpinner(RectTransform& parent) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const float size = theme.widgets.spinnerSize;
    Spinner spinner;
    RectTransform& rect = AddUiChild(parent, "Spinner", {size, size});
    spinner.root = rect.GetObject();
    spinner.rect = rect;
    spinner.ring = AddPicture(rect, "kit/spinner", size);
    // Clockwise on screen: the dots grow toward the front of the turn.
    parent.GetApp()
        .GetTweens()
        .LocalRotate(spinner.root, {0, 0, -360}, theme.motion.spinnerTurn)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    return spinner;
}

}  // namespace nest
