#pragma once

namespace nest {

class Scene;

/// The grow-up lesson over the home screen: the career choice (`step` 0) or the album prompt (1).
void BuildGrowUpLessonPage(Scene& scene, int step);
/// The vacation lesson's first prompt over the home screen, pointing at the album.
void BuildVacationLessonPage(Scene& scene);

}  // namespace nest
