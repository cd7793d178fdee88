#pragma once

namespace nest {

class Scene;

/// The main scene visiting the vacation home: its tags over the room.
void BuildVacationVisitPage(Scene& scene);
/// The quest panel of an upgrade whose goal is still open, with its progress.
void BuildVacationQuestGoalPage(Scene& scene);
/// The quest panel of an upgrade whose goal is met, with the purchase button.
void BuildVacationQuestReadyPage(Scene& scene);
/// The message of the tenth purchase's energy milestone.
void BuildVacationMilestonePage(Scene& scene);
/// The album's Vacation tab with its entry, over the home.
void BuildVacationTabPage(Scene& scene);

}  // namespace nest
