#pragma once

#include <filesystem>

namespace nest {

class Scene;

/// The prop library, a few props at a time: each on a small lit stage of its own, seen from above
/// its front right, so that every piece can be judged on its own. Shows page `page` of the props room
/// `room` uses; a page past the last, or a room without a file, is left empty.
void BuildPropsPage(Scene& scene, int room, int page);
/// The same for the props of the room file `file`.
void BuildPropsPage(Scene& scene, const std::filesystem::path& file, int page);

}  // namespace nest
