#pragma once

namespace nest {

class Scene;

/// The age-up pop-up on the warm backdrop: ready to age up (`ready`), or on the last age.
void BuildAgeUpPage(Scene& scene, bool ready);

}  // namespace nest
