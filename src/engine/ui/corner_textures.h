#pragma once

#include <map>
#include <memory>

namespace nest {

class Texture;

/// White discs with a smooth edge, one per size, cut into corners for rounded shapes drawn
/// without art. Kept by the application (`App::Static`).
class CornerTextures {
public:
    struct Disc {
        std::shared_ptr<Texture> texture;
        float radius = 0;  // in texels
    };

    /// The smallest disc at least `radiusPixels` in radius (the largest one past that), so that
    /// its edge is never blurred nor thinned much on screen.
    const Disc& For(float radiusPixels);

private:
    std::map<int, Disc> discs_;
};

}  // namespace nest
