#pragma once

namespace nest {

class RectTransform;
class VacationQuestPanel;

/// Builds the vacation quest panel under `screen` (the visit screen's canvas), closed, on its own
/// layer over the top bar: a cream panel at the foot of the screen, so that the room stays in view,
/// with the upgrade's name on the ribbon, the goal's picture and progress, the gem price, and the
/// purple purchase button. The caller sets the tag container and the two count bars.
VacationQuestPanel& BuildVacationQuestPanel(RectTransform& screen);

}  // namespace nest
