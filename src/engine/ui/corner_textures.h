#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

namespace nest {

class Texture;

/// White discs with a smooth edge, one per size, cut into corners for rounded shapes drawn
/// without art. All sizes share one texture, so that shapes of different radii batch together.
/// Kept by the application (`App::Static`).
class CornerTextures {
public:
    struct Disc {
        std::shared_ptr<Texture> texture;
        float radius = 0;  // in texels
        /// The disc's square in the shared texture: u0, v0 (top), u1, v1 (bottom).
        glm::vec4 uv{0, 0, 1, 1};
    };

    /// The smallest disc at least `radiusPixels` in radius (the largest one past that), so that
    /// its edge is never blurred nor thinned much on screen.
    const Disc& For(float radiusPixels);

private:
    void Build();

    std::vector<Disc> discs_;
};

}  // namespace nest
