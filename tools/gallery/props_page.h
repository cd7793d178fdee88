#pragma once

namespace nest {

class Scene;

/// The prop library, a few props at a time: each on a small lit stage of its own, seen from above
/// its front right, so that every piece can be judged on its own.
void BuildPropsPage(Scene& scene, int page);

}  // namespace nest
