#pragma once

namespace nest {

class Scene;

/// The first scene: the studio's logo on a warm background.
void BuildLogoScene(Scene& scene);

}  // namespace nest
