#pragma once

namespace nest {

class Scene;

/// The main scene at the second age, visiting the first room in a flashback once it is rebuilt.
void BuildFlashbackPage(Scene& scene);

}  // namespace nest
