#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nest {

class Scene;

/// One picture of the gallery: a scene built for it alone, shot once it has settled.
struct GalleryPage {
    std::string name;  // the file's stem: `kit` writes kit.png and kit_16x9.png
    std::function<void(Scene&)> build;
    /// Game seconds run before the shot, so that opening animations have ended.
    double settleSeconds = 1.5;
};

/// Every page, in the order they are shot. A new screen or room adds its line here.
const std::vector<GalleryPage>& GalleryPages();

}  // namespace nest
