#pragma once

#include <filesystem>

namespace nest {

class Scene;

/// Room `index` seen by the home camera, with nothing bought (`finished` false) or with every upgrade
/// bought in its base look.
void BuildRoomPage(Scene& scene, int index, bool finished);
/// The same for the room file `file`, seen by its own camera.
void BuildRoomPage(Scene& scene, const std::filesystem::path& file, bool finished);
/// The finished room through its photo pose, on a square in the middle of the screen.
void BuildRoomPhotoPage(Scene& scene, int index);

}  // namespace nest
