#pragma once

namespace nest {

class QuestPanel;
class RectTransform;

/// Builds the quest panel under `parent` (the home screen's canvas), closed: a cream panel at the
/// foot of the screen, so that the room stays in view above it, with the upgrade's name on the
/// ribbon, what it does, and the do-it button with the star price. The style panel it opens after a
/// purchase is built beside it. The caller sets `TagContainer`.
QuestPanel& BuildQuestPanel(RectTransform& parent);

}  // namespace nest
